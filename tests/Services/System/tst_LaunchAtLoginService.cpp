/*
 * Tests launch at login against real autostart entry files in a temporary folder. A service built
 * by makeService wraps a login item that knows the entry's path and the program's path, so the
 * entry file is the state that the tests prepare and inspect. The state is enabled when the entry
 * would start an existing program, requiresApproval when such an entry is switched off, and
 * disabled otherwise. initTestCase must first create the program, since both the expected entry
 * and the state depend on it.
 */
#include "Platform/LoginItem/XdgAutostartLoginItem.h"
#include "Services/System/LaunchAtLoginService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Declares the enum as a metatype so that it can serve as a test data column.
Q_DECLARE_METATYPE(LaunchAtLoginState)

namespace {
// A file that cannot be opened reads as empty, so a missing entry shows up as a failed comparison.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

class LaunchAtLoginServiceTest : public QObject {
    Q_OBJECT

    QTemporaryDir temporary;
    // The installed program, here a stand-in that exists, and a file that is no program.
    QString program;
    // It exists but lacks the execute bit, which is what the "not executable" row needs.
    QString plainFile;

    QString entryPath() const { return temporary.filePath(QStringLiteral("autostart/thrumwicks.desktop")); }
    // The exact bytes a fresh registration is expected to write. Data rows append lines to it, and
    // these fall into the [Desktop Entry] group because no other group is opened here.
    QByteArray head() const
    {
        return "[Desktop Entry]\nType=Application\nName=Thrumwicks\nExec=\"" + program.toUtf8() + "\"\n";
    }

    LaunchAtLoginService makeService() const
    {
        return LaunchAtLoginService(std::make_unique<XdgAutostartLoginItem>(entryPath(), program));
    }

    // A failing QVERIFY returns from this helper and marks the test as failed. The file is flushed
    // and closed when it goes out of scope, so a service made afterwards reads the full content.
    void writeEntry(const QByteArray &content) const
    {
        QVERIFY(QDir().mkpath(QFileInfo(entryPath()).absolutePath()));
        QFile file(entryPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private slots:
    void initTestCase()
    {
        program = temporary.filePath(QStringLiteral("bin/thrumwicks"));
        QVERIFY(QDir().mkpath(QFileInfo(program).absolutePath()));
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // An empty file will do, since the tests look at its presence and its execute bit and do
        // not start it.
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        plainFile = temporary.filePath(QStringLiteral("bin/notes.txt"));
        QFile plain(plainFile);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        QVERIFY(plain.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    }

    // Runs after each data row too, so the next one starts without an entry.
    void cleanup() { QFile::remove(entryPath()); }

    void stateFollowsTheEntry_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<LaunchAtLoginState>("state");

        // The local variable hides the method of the same name, hence the explicit this.
        const QByteArray head = this->head();
        const QByteArray gone = "[Desktop Entry]\nType=Application\nName=Thrumwicks\nExec=\"/old/place/thrumwicks\"\n";
        // Empty content means that no file is written at all.
        QTest::newRow("missing") << QByteArray() << LaunchAtLoginState::disabled;
        QTest::newRow("plain") << head << LaunchAtLoginState::enabled;
        QTest::newRow("hidden") << head + "Hidden=true\n" << LaunchAtLoginState::requiresApproval;
        QTest::newRow("gnome switched off") << head + "X-GNOME-Autostart-enabled=false\n"
                                            << LaunchAtLoginState::requiresApproval;
        QTest::newRow("switches on") << head + "Hidden=false\nX-GNOME-Autostart-enabled=true\n"
                                     << LaunchAtLoginState::enabled;
        // Neither the spaces around the equals sign nor the carriage return at the end may keep
        // the switch from being recognised.
        QTest::newRow("spaced key") << head + "Hidden = true\r\n" << LaunchAtLoginState::requiresApproval;
        // Hidden belongs to the other group here, so it does not switch off the main entry.
        QTest::newRow("other group") << head + "\n[Desktop Action Quit]\nHidden=true\n" << LaunchAtLoginState::enabled;
        QTest::newRow("commented") << head + "# Hidden=true\n" << LaunchAtLoginState::enabled;
        // An entry that starts nothing is not enabled, switched off or not.
        QTest::newRow("program gone") << gone << LaunchAtLoginState::disabled;
        QTest::newRow("program gone, hidden") << gone + "Hidden=true\n" << LaunchAtLoginState::disabled;
        // Exec names an existing program, but a missing TryExec alone is enough for the entry to
        // start nothing.
        QTest::newRow("try-exec gone") << head + "TryExec=/old/place/thrumwicks\n" << LaunchAtLoginState::disabled;
        // A bare name is looked up on PATH without its arguments: for "sh -c true" that is sh,
        // which the machine running the test must have.
        QTest::newRow("found on PATH") << QByteArray("[Desktop Entry]\nType=Application\nExec=sh -c true\n")
                                       << LaunchAtLoginState::enabled;
        QTest::newRow("not on PATH") << QByteArray("[Desktop Entry]\nType=Application\nExec=thrumwicks-nowhere\n")
                                     << LaunchAtLoginState::disabled;
        QTest::newRow("not executable") << "[Desktop Entry]\nType=Application\nExec=\"" + plainFile.toUtf8() + "\"\n"
                                        << LaunchAtLoginState::disabled;
        QTest::newRow("no exec") << QByteArray("[Desktop Entry]\nType=Application\nName=Thrumwicks\n")
                                 << LaunchAtLoginState::disabled;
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

        // The entry is both outdated and switched off. Registering must replace the Exec line yet
        // keep the switch line, so the outcome is requiresApproval and not enabled.
        writeEntry("[Desktop Entry]\nType=Application\nName=Thrumwicks\nExec=\"/old/place/thrumwicks\"\n" + switchLine
                   + "\n");
        auto service = makeService();
        service.setEnabled(true);
        // Comparing line by line leaves the order of the lines open.
        const QList<QByteArray> lines = readAll(entryPath()).split('\n');
        QVERIFY(lines.contains("Exec=\"" + program.toUtf8() + '"'));
        QVERIFY(!lines.contains("Exec=\"/old/place/thrumwicks\""));
        QVERIFY(lines.contains(switchLine));
        QCOMPARE(service.currentState(), LaunchAtLoginState::requiresApproval);
    }

    void enablingAndDisablingInAnyStateSettlesOnTheEntry()
    {
        auto service = makeService();
        // Disabling with no entry present must simply leave things disabled.
        service.setEnabled(false);
        QCOMPARE(service.currentState(), LaunchAtLoginState::disabled);

        service.setEnabled(true);
        service.setEnabled(true);
        QCOMPARE(service.currentState(), LaunchAtLoginState::enabled);

        service.setEnabled(false);
        // The entry is deleted rather than marked as hidden. A switch line left behind would be
        // kept by the next registration, which would then end in requiresApproval.
        QVERIFY(!QFile::exists(entryPath()));
        QCOMPARE(service.currentState(), LaunchAtLoginState::disabled);
    }

    // What the start-up registration does with an entry left by a moved or removed copy.
    void registeringRewritesAnEntryWhoseProgramIsGone()
    {
        writeEntry("[Desktop Entry]\nType=Application\nName=Thrumwicks\nExec=\"/old/place/thrumwicks\"\n");
        auto service = makeService();
        QCOMPARE(service.currentState(), LaunchAtLoginState::disabled);

        service.setEnabled(true);
        // With no switch line to keep, the rewritten file equals a fresh registration byte for
        // byte.
        QCOMPARE(readAll(entryPath()), head());
        QCOMPARE(service.currentState(), LaunchAtLoginState::enabled);
    }

    void aFailedRegistrationLeavesItDisabled()
    {
        // The newline in the path would break the Exec line in two, so registration is refused
        // with a warning and the state stays disabled.
        LaunchAtLoginService service(std::make_unique<XdgAutostartLoginItem>(entryPath(), QStringLiteral("/opt/a\nb")));
        QTest::ignoreMessage(QtWarningMsg, "Launch at login could not be set up: an autostart entry cannot name the program's path.");
        service.setEnabled(true);
        QCOMPARE(service.currentState(), LaunchAtLoginState::disabled);
    }
};

QTEST_GUILESS_MAIN(LaunchAtLoginServiceTest)
#include "tst_LaunchAtLoginService.moc"
