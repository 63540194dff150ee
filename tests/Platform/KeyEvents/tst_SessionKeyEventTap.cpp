#include "Platform/KeyEvents/EvdevKeyEventTap.h"
#include "Platform/KeyEvents/SessionKeyEventTap.h"
#include "Platform/ListenEventAccess/LinuxListenEventAccess.h"

#include <QTest>

namespace {

void ignore(qint64) {}

} // namespace

// On the test's X server, which the application's own connection keeps from
// resetting between the probes' connections. The input devices are whatever this
// machine has, so the evdev answers are compared with the evdev tap's own.
class SessionKeyEventTapTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { display = qgetenv("DISPLAY"); }

    void cleanup()
    {
        qputenv("DISPLAY", display);
        qunsetenv("XDG_SESSION_TYPE");
    }

    void choosesTheBackend_data()
    {
        QTest::addColumn<QByteArray>("sessionType");
        QTest::addColumn<bool>("hasDisplay");
        QTest::addColumn<bool>("chooseX11");

        QTest::newRow("X session") << QByteArray("x11") << true << true;
        QTest::newRow("no session type") << QByteArray() << true << true;
        QTest::newRow("Wayland with an X display") << QByteArray("wayland") << true << false;
        QTest::newRow("no display") << QByteArray("x11") << false << false;
    }

    void choosesTheBackend()
    {
        QFETCH(QByteArray, sessionType);
        QFETCH(bool, hasDisplay);
        QFETCH(bool, chooseX11);
        if (!sessionType.isEmpty())
            qputenv("XDG_SESSION_TYPE", sessionType);
        if (!hasDisplay)
            qunsetenv("DISPLAY");

        QCOMPARE(sessionKeyEventBackend() == KeyEventBackend::x11, chooseX11);
        const bool canListen = chooseX11 || EvdevKeyEventTap::hasReadableKeyboard();
        QCOMPARE(LinuxListenEventAccess().checkAccess(), canListen);
        QCOMPARE(createSessionKeyEventTap(ignore) != nullptr, canListen);
    }

private:
    QByteArray display;
};

QTEST_MAIN(SessionKeyEventTapTest)
#include "tst_SessionKeyEventTap.moc"
