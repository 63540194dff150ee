// What the real program says on stderr, and how it ends, when something is wrong.
#include "../TestSession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString settingsKey = QStringLiteral("thrumwicks.app.settings.v1");

// Follows XDG_CONFIG_HOME or HOME, so the private test session decides where these files lie.
QString configDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString settingsFile()
{
    return configDirectory() + QStringLiteral("/Thrumwicks/Thrumwicks.conf");
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A record the program reads without complaint; launch at login off unless a test
// wants the login item.
void storeSettings(bool launchAtLogin = false)
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    // The value is stored as bytes, for example {"launchAtLogin":false}. The test of unreadable
    // settings stores a string under the same key instead.
    settings.setValue(settingsKey, QByteArray(R"({"launchAtLogin":)") + (launchAtLogin ? "true" : "false") + "}");
    // Writes the file now, so that a program started next finds the record.
    settings.sync();
}

// The program with its stderr gathered as it comes.
class Program {
public:
    // The environment has to be set before the start to have an effect. The result of
    // waitForStarted is not looked at: a program that did not start is not running, which ends the
    // waits below early.
    explicit Program(const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
    {
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(THRUMWICKS_PROGRAM), {});
        process.waitForStarted();
    }
    // A failed check returns from the test early, and this keeps its program from running on into
    // the next test.
    ~Program()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    // Waits, on a loaded machine's budget, for stderr to hold the line.
    bool waitForLine(const QByteArray &line)
    {
        QElapsedTimer clock;
        clock.start();
        // Gives up after 20 seconds or when the program has ended, whichever comes first.
        while (!lines().contains(line) && clock.elapsed() < 20000 && process.state() != QProcess::NotRunning)
            process.waitForReadyRead(100);
        // Reads once more, for output that came between the last look and the program's end.
        return lines().contains(line);
    }

    // The program is up once its one-instance socket is.
    bool waitUntilListening()
    {
        // The path comes from the test's own environment, so this suits only programs started with
        // the same XDG_RUNTIME_DIR. The test that removes the variable waits for a message
        // instead.
        const QString socket = QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(QStringLiteral("thrumwicks.socket"));
        QElapsedTimer clock;
        clock.start();
        // qWait runs the event loop, through which QProcess learns that the program has ended.
        while (!QFileInfo::exists(socket) && clock.elapsed() < 20000 && process.state() == QProcess::Running)
            QTest::qWait(20);
        // The socket file alone is not enough, since the program may have ended in the meantime.
        return QFileInfo::exists(socket) && process.state() == QProcess::Running;
    }

    // SIGTERM, as a session ends it: the program ends cleanly.
    bool endsCleanly()
    {
        process.terminate();
        // NormalExit rules out death by the signal itself, so the program must have handled
        // SIGTERM. The exit code has a meaning only after that check.
        return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit
               && process.exitCode() == 0;
    }

    // Reading empties the process's buffer, so the text is added to what came before and the whole
    // is split again. For "a\nb\n" the split gives a, b and an empty piece, which is removed. A
    // line still being written appears as far as it has come.
    QList<QByteArray> lines()
    {
        errors += process.readAllStandardError();
        QList<QByteArray> split = errors.split('\n');
        split.removeAll(QByteArray());
        return split;
    }

    // Open to the tests, which check the state, exit status and exit code themselves.
    QProcess process;

private:
    QByteArray errors;
};

} // namespace

// Runs the built program against stored settings and compares whole lines of its stderr. Messages
// have to match exactly, including the paths in them, which the tests work out from their own
// environment.
class ProgramMessagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // When this fails, QTest runs none of the test functions. That matters because init
        // deletes the settings file, which outside a private session would be the user's own.
        QVERIFY2(inPrivateTestSession(), "run it under tests/harness/with-servers, which gives it a private HOME");
    }

    void init()
    {
        // storeSettings replaces only its own key, so the file goes first; otherwise a key such as
        // updateFeedURL would stay for the next test.
        QFile::remove(settingsFile());
        storeSettings();
    }

    void withoutDisplayItSaysSoAndEndsWithStatusOne_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("platform");
        // An empty string leaves the variable unset.
        QTest::newRow("no display at all") << QString() << QString();
        QTest::newRow("an X display that is gone") << QStringLiteral(":4071") << QString();
        QTest::newRow("Wayland without a compositor") << QString() << QStringLiteral("wayland");
    }
    void withoutDisplayItSaysSoAndEndsWithStatusOne()
    {
        QFETCH(QString, display);
        QFETCH(QString, platform);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The test session may have a display of its own, so the variables are cleared first and
        // the row alone decides what the program finds.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            environment.remove(QString::fromLatin1(name));
        if (!display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), display);
        if (!platform.isEmpty())
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);

        Program program(environment);
        QVERIFY(program.process.waitForFinished(20000));
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process.exitCode(), 1);
        // The whole list is compared, so one further line, such as a complaint from Qt about a
        // platform plugin, fails the test.
        QCOMPARE(program.lines(), QList<QByteArray>{"Thrumwicks needs a graphical session (X11 or Wayland)."});
        QCOMPARE(program.process.readAllStandardOutput(), QByteArray());
    }

    void unreadableSettingsAreReportedOnceAndLeftAsTheyWere()
    {
        {
            // Text where the record's bytes belong, as a hand edit leaves it.
            QSettings settings(settingsFile(), QSettings::IniFormat);
            // The JSON also breaks off in the middle of a value and lacks its closing brace.
            settings.setValue(settingsKey, QStringLiteral(R"({"isSoundEnabled": fals)"));
        }
        // QSettings wrote the file when the scope above ended, so this is what the program will
        // find.
        const QByteArray before = fileContent(settingsFile());
        const QByteArray message = "thrumwicks.settings: The stored settings could not be read. The defaults are in use, and "
                                   + settingsFile().toUtf8() + " was left as it was.";

        Program program;
        QVERIFY(program.waitForLine(message));
        // Startup has to be over before SIGTERM is sent, so that a rewrite of the file during it
        // would be noticed below.
        QVERIFY(program.waitUntilListening());
        QVERIFY(program.endsCleanly());
        // Counted after the end, so a repetition during shutdown would show as well.
        QCOMPARE(program.lines().count(message), 1);
        QCOMPARE(fileContent(settingsFile()), before);
    }

    void secondStartSaysThrumwicksIsAlreadyRunning()
    {
        Program first;
        // Without this wait the second program could win the race for the socket and become the
        // running one.
        QVERIFY2(first.waitUntilListening(), first.lines().join('\n').constData());

        Program second;
        QVERIFY(second.process.waitForFinished(20000));
        QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
        // Finding another instance is not an error, hence status 0.
        QCOMPARE(second.process.exitCode(), 0);
        QCOMPARE(second.lines(), QList<QByteArray>{"Thrumwicks is already running."});
        QCOMPARE(first.process.state(), QProcess::Running);
        QVERIFY(first.endsCleanly());
    }

    // No directory of this user's alone for the socket: it runs unguarded, and says so.
    void withoutPrivateDirectoryItRunsUnguarded()
    {
        QTemporaryDir temporary;
        // The name ends in the effective user ID, such as thrumwicks-1000, and has to match the
        // one the program looks for under TMPDIR.
        const QString own = temporary.filePath(QStringLiteral("thrumwicks-%1").arg(::geteuid()));
        QCOMPARE(::mkdir(QFile::encodeName(own).constData(), 0755), 0);
        // mkdir applies the umask: under 077 the mode 0755 would become 0700, a private directory,
        // and the message would not come. chmod sets the mode as given.
        QCOMPARE(::chmod(QFile::encodeName(own).constData(), 0755), 0);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.insert(QStringLiteral("TMPDIR"), temporary.path());
        const QByteArray message = "Thrumwicks runs without its one-instance guard: neither XDG_RUNTIME_DIR nor "
                                   + own.toUtf8() + " is a directory that only this user may enter.";

        Program first(environment);
        QVERIFY(first.waitForLine(message));
        Program second(environment);
        QVERIFY(second.waitForLine(message));
        // Both stay up, since without the guard the second cannot notice the first.
        QCOMPARE(first.process.state(), QProcess::Running);
        QCOMPARE(second.process.state(), QProcess::Running);
        QVERIFY(first.endsCleanly());
        QVERIFY(second.endsCleanly());
    }

    // Off X, this machine's keyboards are not readable: nothing can be heard.
    void sessionThatCannotHearKeysSaysSo()
    {
        // Device nodes are neither plain files nor directories, so QDir lists them only with the
        // System filter.
        for (const QFileInfo &device : QDir(QStringLiteral("/dev/input")).entryInfoList({QStringLiteral("event*")}, QDir::System)) {
            if (device.isReadable())
                QSKIP("this machine has input devices this user may read");
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        // The offscreen platform lets the program start without a display, so it gets as far as
        // looking for keys.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        const QByteArray message = "thrumwicks.keys: Thrumwicks cannot hear key presses in this session, so no key "
                                   "sounds play. The pages in "
                                   + QDir::cleanPath(QFileInfo(QStringLiteral(THRUMWICKS_PROGRAM)).absolutePath()
                                                     + QStringLiteral("/../share/thrumwicks/help")).toUtf8()
                                   + " explain how to allow it.";

        Program program(environment);
        QVERIFY(program.waitForLine(message));
        QCOMPARE(program.lines().count(message), 1);
        QVERIFY(program.endsCleanly());
    }

    void loginItemThatCannotBeWrittenIsReported()
    {
        storeSettings(true);
        // A file where the autostart directory belongs.
        const QString autostart = configDirectory() + QStringLiteral("/autostart");
        // An existing directory has to go, or the file below could not be created under its name.
        QDir(autostart).removeRecursively();
        QFile blocker(autostart);
        // Nothing can be created beneath a plain file, even by root, whom a directory without
        // write permission would not stop.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QByteArray message = "thrumwicks.loginitem: Launch at login could not be set up: " + autostart.toUtf8()
                                   + "/thrumwicks.desktop could not be written.";

        Program program;
        QVERIFY(program.waitForLine(message));
        QVERIFY(program.endsCleanly());
        // Leaves the name free again for the tests that follow.
        QVERIFY(QFile::remove(autostart));
    }

    void updateFeedThatIsNotHttpsIsReported()
    {
        {
            QSettings settings(settingsFile(), QSettings::IniFormat);
            // Added beside the record that init stored, which stays readable, so the address is
            // the only thing wrong.
            settings.setValue(QStringLiteral("updateFeedURL"), QStringLiteral("http://updates.example.org/feed.json"));
        }
        Program program;
        QVERIFY(program.waitForLine(
            "thrumwicks.update: The update feed address must use https; no newer version is looked for."));
        QVERIFY(program.endsCleanly());
    }
};

QTEST_GUILESS_MAIN(ProgramMessagesTest)
#include "tst_ProgramMessages.moc"
