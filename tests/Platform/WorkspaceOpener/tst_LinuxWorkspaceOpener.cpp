/*
 * Checks which program the Linux opener starts for each kind of target, while no real process is
 * started. makeOpener gives the opener a fake starter that is told which programs count as
 * installed, and keeps a pointer to it so that a test can read the recorded starts. initTestCase
 * has to write the help pages first, because the link about listening to input is answered with
 * one of them. The last test leaves the opener aside and reads the help pages that the build
 * produced.
 */
#include "Platform/WorkspaceOpener/FakeProcessStarter.h"
#include "Platform/WorkspaceOpener/LinuxWorkspaceOpener.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The query at the end makes the difference: this link leads to a help page, while the two shorter
// links below lead to the desktop's settings application.
const QString inputMonitoringLink = QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent");
const QString privacyLink = QStringLiteral("x-apple.systempreferences:com.apple.preference.security");
const QString startLink = QStringLiteral("x-apple.systempreferences:");
const QString settingsApplication = QStringLiteral("/System/Applications/System Settings.app");

// A failed QVERIFY returns from this helper only. The failure is recorded, but the calling
// function goes on.
void writeFile(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<html></html>");
}
}

class LinuxWorkspaceOpenerTest : public QObject {
    Q_OBJECT

    QTemporaryDir temporary;
    // A space in the path shows that the page's URL reaches the opener as one argument.
    QString helpDirectory;
    // Borrowed from the opener that makeOpener returned last, which owns it. It may be read only
    // while that opener is alive.
    FakeProcessStarter *starter = nullptr;

    std::unique_ptr<LinuxWorkspaceOpener> makeOpener(const QStringList &installed,
                                                     const QString &languageTag = QStringLiteral("en"))
    {
        auto owned = std::make_unique<FakeProcessStarter>();
        owned->installed = QSet<QString>(installed.begin(), installed.end());
        // The pointer has to be taken before the move below, which leaves owned empty.
        starter = owned.get();
        return std::make_unique<LinuxWorkspaceOpener>(std::move(owned), helpDirectory, languageTag);
    }

private slots:
    void initTestCase()
    {
        // Openers copy or read this path when they are made, so it has to be set before the first
        // makeOpener call; until then it is empty.
        helpDirectory = temporary.filePath(QStringLiteral("help pages"));
        QVERIFY(QDir().mkpath(helpDirectory));
        writeFile(helpDirectory + QStringLiteral("/keyboard-access.en.html"));
        writeFile(helpDirectory + QStringLiteral("/keyboard-access.zh-Hans.html"));
    }

    void inputMonitoringLinkOpensTheHelpPageInTheLanguageGiven_data()
    {
        QTest::addColumn<QString>("languageTag");
        QTest::addColumn<QString>("page");

        QTest::newRow("english") << QStringLiteral("en") << QStringLiteral("keyboard-access.en.html");
        QTest::newRow("chinese") << QStringLiteral("zh-Hans") << QStringLiteral("keyboard-access.zh-Hans.html");
    }

    void inputMonitoringLinkOpensTheHelpPageInTheLanguageGiven()
    {
        QFETCH(QString, languageTag);
        QFETCH(QString, page);

        // The settings application is installed too, so a start of xdg-open shows that the help
        // page is preferred to it for this link.
        auto opener = makeOpener({QStringLiteral("xdg-open"), QStringLiteral("gnome-control-center")}, languageTag);
        QVERIFY(opener->open(QUrl(inputMonitoringLink)));
        QCOMPARE(starter->starts.size(), 1);
        QCOMPARE(starter->starts[0].program, QStringLiteral("/usr/bin/xdg-open"));
        // The argument is compared in its encoded form, in which the space of "help pages" is
        // written as %20.
        const QStringList expected{QString::fromUtf8(QUrl::fromLocalFile(helpDirectory + u'/' + page).toEncoded())};
        QCOMPARE(starter->starts[0].arguments, expected);
        // The expected value is computed with QUrl as well, so this pins the encoding itself and
        // not just the agreement of two results.
        QVERIFY(expected[0].contains(QStringLiteral("help%20pages")));
    }

    void helpPageFailuresLetTheNextTargetBeTried_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<bool>("startSucceeds");
        QTest::addColumn<QString>("directory");

        // An empty directory stands for the real help directory, so only the last row lacks the
        // page.
        QTest::newRow("no desktop opener") << QStringList{QStringLiteral("gnome-control-center")} << true << QString();
        QTest::newRow("opener does not start") << QStringList{QStringLiteral("xdg-open")} << false << QString();
        QTest::newRow("page missing") << QStringList{QStringLiteral("xdg-open")} << true
                                      << QStringLiteral("/nonexistent/help");
    }

    void helpPageFailuresLetTheNextTargetBeTried()
    {
        QFETCH(QStringList, installed);
        QFETCH(bool, startSucceeds);
        QFETCH(QString, directory);

        // Built by hand, since startSucceeds has to be set before the starter is moved away, and
        // makeOpener takes no help directory.
        auto owned = std::make_unique<FakeProcessStarter>();
        owned->installed = QSet<QString>(installed.begin(), installed.end());
        owned->startSucceeds = startSucceeds;
        LinuxWorkspaceOpener opener(std::move(owned), directory.isEmpty() ? helpDirectory : directory,
                                    QStringLiteral("en"));
        // A false result tells the caller that nothing was opened, which leaves it free to try its
        // next target.
        QVERIFY(!opener.open(QUrl(inputMonitoringLink)));
    }

    void otherSettingsTargetsStartTheDesktopsSettingsApplication_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("program");

        const QString gnome = QStringLiteral("gnome-control-center");
        const QString plasma = QStringLiteral("systemsettings");
        const QString xfce = QStringLiteral("xfce4-settings-manager");
        const QString xdgOpen = QStringLiteral("xdg-open");
        // The preferred program comes last in the list, and the list becomes a set, so the choice
        // of gnome can only come from the opener's own order.
        QTest::newRow("gnome first") << QStringList{xdgOpen, xfce, plasma, gnome} << QStringLiteral("/usr/bin/") + gnome;
        QTest::newRow("plasma") << QStringList{xfce, plasma} << QStringLiteral("/usr/bin/") + plasma;
        QTest::newRow("xfce") << QStringList{xfce} << QStringLiteral("/usr/bin/") + xfce;
        // xdg-open is no substitute for a settings application: with it alone installed, the three
        // calls must fail.
        QTest::newRow("none installed") << QStringList{xdgOpen} << QString();
    }

    void otherSettingsTargetsStartTheDesktopsSettingsApplication()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, program);

        auto opener = makeOpener(installed);
        // An empty program in the row means that nothing may be started.
        const bool expectOpened = !program.isEmpty();
        QCOMPARE(opener->open(QUrl(privacyLink)), expectOpened);
        QCOMPARE(opener->open(QUrl(startLink)), expectOpened);
        QCOMPARE(opener->openApplication(settingsApplication), expectOpened);
        // Two links and one application path make three starts. Where nothing fits, the list stays
        // empty, so a failed call leaves no start behind.
        QCOMPARE(starter->starts.size(), expectOpened ? 3 : 0);
        // std::as_const keeps the loop from detaching the shared list.
        for (const FakeProcessStarter::Start &start : std::as_const(starter->starts)) {
            QCOMPARE(start.program, program);
            QVERIFY(start.arguments.isEmpty());
        }
    }

    void webPagesGoToTheDesktopOpener()
    {
        auto opener = makeOpener({QStringLiteral("xdg-open")});
        QVERIFY(opener->open(QUrl(QStringLiteral("https://example.org/releases/1.2.0"))));
        QCOMPARE(starter->starts.size(), 1);
        QCOMPARE(starter->starts[0].arguments, QStringList{QStringLiteral("https://example.org/releases/1.2.0")});
    }

    void otherApplicationsAreNotStarted()
    {
        // Both programs are installed, so the refusal below comes from the path asked for and not
        // from a lack of something to start.
        auto opener = makeOpener({QStringLiteral("xdg-open"), QStringLiteral("gnome-control-center")});
        QVERIFY(!opener->openApplication(QStringLiteral("/usr/bin/true")));
        QVERIFY(starter->starts.isEmpty());
    }

    void builtHelpPagesExistInBothLanguages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("english") << QStringLiteral("keyboard-access.en.html");
        QTest::newRow("chinese") << QStringLiteral("keyboard-access.zh-Hans.html");
    }

    void builtHelpPagesExistInBothLanguages()
    {
        QFETCH(QString, page);
        // The directory is a string literal defined by the build, which the compiler joins with
        // the slash.
        QFile file(QStringLiteral(THRUMWICKS_BUILT_HELP_DIRECTORY "/") + page);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray html = file.readAll();
        // The commands are the same in both languages, so each page is searched for the same text.
        QVERIFY(html.contains(R"(sudo usermod -aG input "$USER")"));
        QVERIFY(html.contains("/etc/udev/rules.d/70-thrumwicks-keyboard.rules"));
        QVERIFY(html.contains(R"(SUBSYSTEM=="input", KERNEL=="event*", ENV{ID_INPUT_KEYBOARD}=="1", TAG+="uaccess")"));
        // In HTML source an ampersand is written as an entity, so the && that a reader sees is
        // searched for in its escaped form.
        QVERIFY(html.contains("sudo udevadm control --reload &amp;&amp; sudo udevadm trigger"));
    }
};

QTEST_GUILESS_MAIN(LinuxWorkspaceOpenerTest)
#include "tst_LinuxWorkspaceOpener.moc"
