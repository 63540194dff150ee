#include "Platform/LoginItem/XdgAutostartLoginItem.h"
#include "Services/System/LaunchAtLoginService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(LaunchAtLoginState)

namespace {
const QString program = QStringLiteral("/usr/bin/thrumwicks");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

class LaunchAtLoginServiceTest : public QObject {
    Q_OBJECT

    QTemporaryDir temporary;

    QString entryPath() const { return temporary.filePath(QStringLiteral("autostart/thrumwicks.desktop")); }

    LaunchAtLoginService makeService() const
    {
        return LaunchAtLoginService(std::make_unique<XdgAutostartLoginItem>(entryPath(), program));
    }

    void writeEntry(const QByteArray &content) const
    {
        QVERIFY(QDir().mkpath(QFileInfo(entryPath()).absolutePath()));
        QFile file(entryPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private slots:
    void cleanup() { QFile::remove(entryPath()); }

    void stateFollowsTheEntry_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<LaunchAtLoginState>("state");

        const QByteArray head = "[Desktop Entry]\nType=Application\nName=Thrumwicks\nExec=\"/usr/bin/thrumwicks\"\n";
        QTest::newRow("missing") << QByteArray() << LaunchAtLoginState::disabled;
        QTest::newRow("plain") << head << LaunchAtLoginState::enabled;
        QTest::newRow("hidden") << head + "Hidden=true\n" << LaunchAtLoginState::requiresApproval;
        QTest::newRow("gnome switched off") << head + "X-GNOME-Autostart-enabled=false\n"
                                            << LaunchAtLoginState::requiresApproval;
        QTest::newRow("switches on") << head + "Hidden=false\nX-GNOME-Autostart-enabled=true\n"
                                     << LaunchAtLoginState::enabled;
        QTest::newRow("spaced key") << head + "Hidden = true\r\n" << LaunchAtLoginState::requiresApproval;
        QTest::newRow("other group") << head + "\n[Desktop Action Quit]\nHidden=true\n" << LaunchAtLoginState::enabled;
        QTest::newRow("commented") << head + "# Hidden=true\n" << LaunchAtLoginState::enabled;
    }

    void stateFollowsTheEntry()
    {
        QFETCH(QByteArray, entry);
        QFETCH(LaunchAtLoginState, state);

        if (!entry.isEmpty())
            writeEntry(entry);
        QCOMPARE(makeService().currentState(), state);
    }

    void registeringAgainKeepsTheUsersSwitchOff_data()
    {
        QTest::addColumn<QByteArray>("switchLine");
        QTest::newRow("hidden") << QByteArray("Hidden=true");
        QTest::newRow("gnome") << QByteArray("X-GNOME-Autostart-enabled=false");
    }

    void registeringAgainKeepsTheUsersSwitchOff()
    {
        QFETCH(QByteArray, switchLine);

        writeEntry("[Desktop Entry]\nType=Application\nName=Thrumwicks\nExec=\"/old/place/thrumwicks\"\n" + switchLine
                   + "\n");
        auto service = makeService();
        service.setEnabled(true);
        const QList<QByteArray> lines = readAll(entryPath()).split('\n');
        QVERIFY(lines.contains("Exec=\"/usr/bin/thrumwicks\""));
        QVERIFY(!lines.contains("Exec=\"/old/place/thrumwicks\""));
        QVERIFY(lines.contains(switchLine));
        QCOMPARE(service.currentState(), LaunchAtLoginState::requiresApproval);
    }

    void enablingAndDisablingInAnyStateSettlesOnTheEntry()
    {
        auto service = makeService();
        service.setEnabled(false);
        QCOMPARE(service.currentState(), LaunchAtLoginState::disabled);

        service.setEnabled(true);
        service.setEnabled(true);
        QCOMPARE(service.currentState(), LaunchAtLoginState::enabled);

        service.setEnabled(false);
        QVERIFY(!QFile::exists(entryPath()));
        QCOMPARE(service.currentState(), LaunchAtLoginState::disabled);
    }

    void aFailedRegistrationLeavesItDisabled()
    {
        LaunchAtLoginService service(std::make_unique<XdgAutostartLoginItem>(entryPath(), QStringLiteral("/opt/a\nb")));
        service.setEnabled(true);
        QCOMPARE(service.currentState(), LaunchAtLoginState::disabled);
    }
};

QTEST_GUILESS_MAIN(LaunchAtLoginServiceTest)
#include "tst_LaunchAtLoginService.moc"
