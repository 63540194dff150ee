/*
 * Exercises SystemUserDefaults on a real settings file: what it reads back, and when and how often
 * it writes. data() returns a new value at once while the file follows later, so the tests call
 * synchronize() or destroy the store before they expect the value on disk. Holding the file's lock
 * keeps writes back, and ReplacementCounter counts those that got through. The tests share one
 * file, so entries stay from one test to the next until the file is removed.
 */
#include "Platform/UserDefaults/SystemUserDefaults.h"

#include "../../TestSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// Counts the times a file is put in place by a rename, as an atomic write does.
class ReplacementCounter {
public:
    explicit ReplacementCounter(const QString &path) : name(QFileInfo(path).fileName().toLocal8Bit())
    {
        // Non-blocking, so that read() fails once the queue is empty and count() returns instead
        // of waiting for the next event.
        descriptor = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        // The directory is watched, not the file: a rename puts another inode under the name, and
        // a watch on the old file would not see it. The directory must exist by now.
        inotify_add_watch(descriptor, QFileInfo(path).absolutePath().toLocal8Bit().constData(), IN_MOVED_TO);
    }
    ~ReplacementCounter() { ::close(descriptor); }

    // Adds the events that came since the last call to the running total, so the result covers the
    // whole life of the counter.
    int count()
    {
        // The events are read in place as structs, which needs their alignment.
        alignas(inotify_event) char buffer[4096];
        ssize_t size;
        while ((size = ::read(descriptor, buffer, sizeof buffer)) > 0) {
            for (char *at = buffer; at < buffer + size;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                // Renames of other files in the directory arrive here too, so the name has to
                // match.
                if (event->len && name == event->name)
                    ++replacements;
                // Events differ in length: a fixed head, then len bytes for the name with its
                // padding.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return replacements;
    }

private:
    QByteArray name;
    int descriptor = -1;
    int replacements = 0;
};

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a search in it finds nothing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class SystemUserDefaultsTest : public QObject {
    Q_OBJECT

    static QString settingsFile()
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
               + QStringLiteral("/Thrumwicks/Thrumwicks.conf");
    }

private slots:
    void initTestCase()
    {
        // The harness's private configuration directory, never the developer's own.
        QVERIFY2(inPrivateTestSession(), "run it under tests/harness/with-servers, which gives it a private HOME");
        // A failure here keeps the tests below from running, which write to this file and even
        // remove it.
        QVERIFY(settingsFile().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    }

    void persistsAcrossStores()
    {
        // All 256 byte values, zero and invalid UTF-8 among them, show that entries are kept as
        // bytes and not as text.
        QByteArray every;
        for (int byte = 0; byte < 256; ++byte)
            every.append(char(byte));

        // A key never set gives no value, unlike the key "empty" below, which gives an empty one.
        QCOMPARE(SystemUserDefaults().data(QStringLiteral("a.key")), std::nullopt);
        {
            // There is no synchronize() in this scope: the store's destruction alone has to bring
            // the entries to disk.
            SystemUserDefaults first;
            first.setData(QStringLiteral("thrumwicks.app.settings.v1"), QByteArray(R"({"masterVolume":0.5})"));
            first.setData(QStringLiteral("bytes"), every);
            first.setData(QStringLiteral("empty"), QByteArray());
        }
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The key stands in the file as plain text, which shows that the store writes to this very
        // path.
        QVERIFY(file.readAll().contains("thrumwicks.app.settings.v1"));

        SystemUserDefaults second;
        QCOMPARE(second.data(QStringLiteral("thrumwicks.app.settings.v1")), QByteArray(R"({"masterVolume":0.5})"));
        QCOMPARE(second.data(QStringLiteral("bytes")), every);
        QCOMPARE(second.data(QStringLiteral("empty")), QByteArray());

        second.setData(QStringLiteral("bytes"), QByteArray("replaced"));
        QCOMPARE(second.data(QStringLiteral("bytes")), QByteArray("replaced"));
        second.synchronize();
        QCOMPARE(SystemUserDefaults().data(QStringLiteral("bytes")), QByteArray("replaced"));
    }

    void entryOfAnotherKindReadsAsNone()
    {
        {
            // QSettings writes when it is destroyed, so the scope ends before the store reads the
            // file.
            QSettings settings(settingsFile(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("text"), QStringLiteral(R"({"isSoundEnabled":false})"));
            settings.setValue(QStringLiteral("number"), 3);
        }
        SystemUserDefaults defaults;
        // A string and an integer are not byte arrays. They read as none instead of being
        // converted, even where the text would be valid settings.
        QCOMPARE(defaults.data(QStringLiteral("text")), std::nullopt);
        QCOMPARE(defaults.data(QStringLiteral("number")), std::nullopt);
    }

    // The settings file's lock, held here, stands for a disk that does not answer: the
    // store still answers at once and writes once the disk is back.
    void assignmentsNeverWaitForTheDisk()
    {
        SystemUserDefaults defaults;
        defaults.setData(QStringLiteral("volume"), QByteArray("before"));
        // Brings "before" to disk first, so that no write is pending when the lock is taken.
        defaults.synchronize();
        QLockFile diskBusy(settingsFile() + QStringLiteral(".lock"));
        QVERIFY(diskBusy.tryLock());

        defaults.setData(QStringLiteral("volume"), QByteArray("after"));
        QCOMPARE(defaults.data(QStringLiteral("volume")), QByteArray("after"));
        QVERIFY(!fileContent(settingsFile()).contains("after"));

        // synchronize() waits for a write that the lock holds back, so the lock has to go first.
        diskBusy.unlock();
        defaults.synchronize();
        QVERIFY(fileContent(settingsFile()).contains("after"));
    }

    // A write under way is followed by one more, with the newest entry; never by a queue.
    void assignmentsInARowCoalesce()
    {
        SystemUserDefaults defaults;
        // Created before the first assignment, so that no replacement is missed.
        ReplacementCounter replacements(settingsFile());
        QLockFile diskBusy(settingsFile() + QStringLiteral(".lock"));
        QVERIFY(diskBusy.tryLock());
        for (int step = 1; step <= 200; ++step)
            defaults.setData(QStringLiteral("volume"), QByteArray::number(step));
        diskBusy.unlock();
        defaults.synchronize();

        QCOMPARE(SystemUserDefaults().data(QStringLiteral("volume")), QByteArray("200"));
        const int writes = replacements.count();
        // Two at most: one write that began with an early step and was held up by the lock, then
        // one with 200. A write for each assignment would make 200.
        QVERIFY2(writes >= 1 && writes <= 2, qPrintable(QString::number(writes)));
    }

    // A file that cannot be read counts as an unreadable entry, so that the settings say
    // so; writes to it fail, which is said once until one succeeds again.
    void unreadableFileIsReportedNotReplaced()
    {
        QFile::remove(settingsFile());
        // A directory in the file's place cannot be opened for writing even by root, whom
        // permission bits would not stop.
        QVERIFY(QDir().mkdir(settingsFile()));
        {
            SystemUserDefaults defaults;
            // Yes from contains() and none from data() together tell a caller that something is
            // there but cannot be read.
            QVERIFY(defaults.contains(QStringLiteral("thrumwicks.app.settings.v1")));
            QCOMPARE(defaults.data(QStringLiteral("thrumwicks.app.settings.v1")), std::nullopt);

            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("The settings could not be saved to %1.").arg(settingsFile())));
            defaults.setData(QStringLiteral("volume"), QByteArray("1"));
            defaults.synchronize();
            // Set only after the first synchronize(), when the expected warning has come. From
            // here on any warning fails the test, so the second failed save must be silent.
            QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
            defaults.setData(QStringLiteral("volume"), QByteArray("2"));
            defaults.synchronize();
        }
        QVERIFY(QFileInfo(settingsFile()).isDir());
        // rmdir() succeeds only on an empty directory, so this also shows that the failed saves
        // left nothing inside. It frees the path for the next test.
        QVERIFY(QDir().rmdir(settingsFile()));
    }

    void standardIsOneStore()
    {
        QCOMPARE(&UserDefaults::standard(), &UserDefaults::standard());
        UserDefaults::standard().setData(QStringLiteral("through.standard"), QByteArray("x"));
        // The shared store lives on after this test, so its destruction cannot do the writing
        // before another store reads the file.
        UserDefaults::standard().synchronize();
        QCOMPARE(SystemUserDefaults().data(QStringLiteral("through.standard")), QByteArray("x"));
    }
};

QTEST_GUILESS_MAIN(SystemUserDefaultsTest)
#include "tst_SystemUserDefaults.moc"
