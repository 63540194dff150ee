#include "Platform/SingleInstance/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void nameIsInTheRuntimeDirectory()
    {
        const QString name = SingleInstance::defaultServerName();
        QCOMPARE(QFileInfo(name).absolutePath(), QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).absolutePath());
    }

    void laterStartIsTurnedAwayAndReported()
    {
        SingleInstance first;
        QVERIFY(first.claim());
        QSignalSpy started(&first, &SingleInstance::anotherInstanceStarted);

        SingleInstance second;
        QVERIFY(!second.claim());
        QTRY_COMPARE(started.size(), 1);
        SingleInstance third;
        QVERIFY(!third.claim());
        QTRY_COMPARE(started.size(), 2);
    }

    void endedInstanceMakesRoom()
    {
        std::optional<SingleInstance> first;
        first.emplace();
        QVERIFY(first->claim());
        first.reset();

        SingleInstance next;
        QVERIFY(next.claim());
        SingleInstance after;
        QVERIFY(!after.claim());
    }

    void crashedInstanceSocketIsReplaced()
    {
        // What a killed instance leaves: the socket file, with nobody listening.
        const QByteArray path = SingleInstance::defaultServerName().toLocal8Bit();
        const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
        QCOMPARE(::bind(descriptor, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        ::close(descriptor);
        QVERIFY(QFileInfo::exists(QString::fromLocal8Bit(path)));

        SingleInstance next;
        QVERIFY(next.claim());
        QSignalSpy started(&next, &SingleInstance::anotherInstanceStarted);
        SingleInstance later;
        QVERIFY(!later.claim());
        QTRY_COMPARE(started.size(), 1);
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "tst_SingleInstance.moc"
