/*
 * Registers and unregisters autostart entries in a temporary directory and compares the written
 * files byte for byte. Program paths go out through XdgAutostartLoginItem and come back through
 * DesktopEntry::execProgram, so that quoting and parsing must agree. Failures have to return
 * false, log an exact warning and leave an existing entry as it was. The entry file is removed
 * after each test, while the directory lasts for the whole run.
 */
#include "Platform/LoginItem/DesktopEntry.h"
#include "Platform/LoginItem/XdgAutostartLoginItem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A file that cannot be opened reads as empty, so a missing entry fails a content comparison
// instead of stopping the test.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

class XdgAutostartLoginItemTest : public QObject {
    Q_OBJECT

    QTemporaryDir temporary;

    // No test makes the autostart directory itself, so registerItem has to create it the first
    // time.
    QString entryPath() const { return temporary.filePath(QStringLiteral("autostart/thrumwicks.desktop")); }

private slots:
    void cleanup() { QFile::remove(entryPath()); }

    void entryHoldsOnlyWhatStartsTheProgram()
    {
        XdgAutostartLoginItem item(entryPath(), QStringLiteral("/usr/bin/thrumwicks"));
        QVERIFY(item.registerItem());
        QCOMPARE(readAll(entryPath()),
                 QByteArray("[Desktop Entry]\nType=Application\nName=Thrumwicks\nExec=\"/usr/bin/thrumwicks\"\n"));
    }

    void execQuotesAndEscapesThePath_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QByteArray>("execLine");

        QTest::newRow("space") << QStringLiteral("/opt/My Apps/thrumwicks") << QByteArray("Exec=\"/opt/My Apps/thrumwicks\"");
        // Two layers of escaping add up. Quoting for Exec turns a"b into a\"b, then the escaping
        // of desktop entry strings doubles the backslash, so the file holds a\\"b.
        QTest::newRow("quote") << QStringLiteral("/opt/a\"b/thrumwicks") << QByteArray("Exec=\"/opt/a\\\\\"b/thrumwicks\"");
        // One backslash becomes two in the quoting and four in the string escaping. The literal
        // shows eight because C++ halves them again.
        QTest::newRow("backslash") << QStringLiteral("/opt/a\\b/thrumwicks") << QByteArray("Exec=\"/opt/a\\\\\\\\b/thrumwicks\"");
        QTest::newRow("dollar") << QStringLiteral("/opt/$HOME/thrumwicks") << QByteArray("Exec=\"/opt/\\\\$HOME/thrumwicks\"");
        QTest::newRow("backtick") << QStringLiteral("/opt/a`id`/thrumwicks") << QByteArray("Exec=\"/opt/a\\\\`id\\\\`/thrumwicks\"");
        // A percent sign starts a field code such as %u, so it is doubled rather than given a
        // backslash.
        QTest::newRow("percent") << QStringLiteral("/opt/100%u/thrumwicks") << QByteArray("Exec=\"/opt/100%%u/thrumwicks\"");
        QTest::newRow("non-ascii") << QStringLiteral("/opt/键盘/thrumwicks") << QByteArray("Exec=\"/opt/键盘/thrumwicks\"");
    }

    void execQuotesAndEscapesThePath()
    {
        QFETCH(QString, program);
        QFETCH(QByteArray, execLine);

        XdgAutostartLoginItem item(entryPath(), program);
        QVERIFY(item.registerItem());
        // The whole line must match, so a correct path with anything after it fails too. The
        // file's content is printed on failure.
        QVERIFY2(readAll(entryPath()).split('\n').contains(execLine), readAll(entryPath()).constData());
        // Read back, the entry names the same program.
        QCOMPARE(DesktopEntry::execProgram(QString::fromUtf8(execLine.mid(5))), std::optional(program));
    }

    void execProgramOfHandWrittenEntries_data()
    {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QString>("program");
        QTest::newRow("bare name with arguments") << QStringLiteral("thrumwicks --quiet %u") << QStringLiteral("thrumwicks");
        QTest::newRow("quoted with arguments") << QStringLiteral("\"/opt/a b/thrumwicks\" --x") << QStringLiteral("/opt/a b/thrumwicks");
        // A null QString in this column stands for no program at all, and the test turns it into
        // std::nullopt.
        QTest::newRow("unterminated quote") << QStringLiteral("\"/opt/thrumwicks") << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void execProgramOfHandWrittenEntries()
    {
        QFETCH(QString, exec);
        QFETCH(QString, program);
        QCOMPARE(DesktopEntry::execProgram(exec), program.isNull() ? std::nullopt : std::optional(program));
    }

    void controlCharactersAreRefusedWithNothingWritten_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("newline") << QStringLiteral("/opt/a\nType=Link/thrumwicks");
        QTest::newRow("carriage return") << QStringLiteral("/opt/a\rb/thrumwicks");
        QTest::newRow("tab") << QStringLiteral("/opt/a\tb/thrumwicks");
        // The literal is split because b is a hexadecimal digit: unsplit, the compiler would read
        // \x7fb as one escape.
        QTest::newRow("delete") << QStringLiteral("/opt/a\x7f" "b/thrumwicks");
        QTest::newRow("empty") << QString();
    }

    void controlCharactersAreRefusedWithNothingWritten()
    {
        QFETCH(QString, program);
        const char *refusal = "Launch at login could not be set up: an autostart entry cannot name the program's path.";

        XdgAutostartLoginItem refused(entryPath(), program);
        // ignoreMessage has to come before the call that warns. It also makes the warning
        // compulsory, as the test fails if the message never arrives.
        QTest::ignoreMessage(QtWarningMsg, refusal);
        QVERIFY(!refused.registerItem());
        QVERIFY(!QFile::exists(entryPath()));

        // The second half starts from a good entry: a refused path must leave that file untouched,
        // neither emptied nor removed.
        XdgAutostartLoginItem(entryPath(), QStringLiteral("/usr/bin/thrumwicks")).registerItem();
        const QByteArray before = readAll(entryPath());
        QTest::ignoreMessage(QtWarningMsg, refusal);
        QVERIFY(!refused.registerItem());
        QCOMPARE(readAll(entryPath()), before);
    }

    void entryThatCannotBeChangedIsReported()
    {
        // A file where the autostart directory should be, and a directory where the entry should be.
        const QString blocked = temporary.filePath(QStringLiteral("blocked"));
        QFile file(blocked);
        // Opening for writing creates a plain file, so no directory can be made beneath that path.
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QString unwritable = blocked + QStringLiteral("/autostart/thrumwicks.desktop");
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Launch at login could not be set up: %1 could not be written.").arg(unwritable)));
        QVERIFY(!XdgAutostartLoginItem(unwritable, QStringLiteral("/usr/bin/thrumwicks")).registerItem());

        const QString undeletable = temporary.filePath(QStringLiteral("directory.desktop"));
        // The subdirectory keeps the directory from being empty, so it cannot be removed as an
        // empty one either.
        QVERIFY(QDir().mkpath(undeletable + QStringLiteral("/inside")));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Launch at login could not be switched off: %1 could not be removed.").arg(undeletable)));
        QVERIFY(!XdgAutostartLoginItem(undeletable, QStringLiteral("/usr/bin/thrumwicks")).unregisterItem());
    }

    void defaultEntryFollowsXdgConfigHome()
    {
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", temporary.filePath(QStringLiteral("config")).toUtf8());
        const QString path = XdgAutostartLoginItem::defaultEntryPath();
        // This comes before the comparison because a failing QCOMPARE returns at once, which would
        // leave the temporary path in the environment for later tests.
        qputenv("XDG_CONFIG_HOME", saved);
        QCOMPARE(path, temporary.filePath(QStringLiteral("config/autostart/thrumwicks.desktop")));
    }
};

QTEST_GUILESS_MAIN(XdgAutostartLoginItemTest)
#include "tst_XdgAutostartLoginItem.moc"
