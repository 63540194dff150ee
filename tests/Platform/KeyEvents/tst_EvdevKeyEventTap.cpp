#include "Platform/KeyEvents/EvdevKeyEventTap.h"
#include "Platform/KeyEvents/KeyEventTapSource.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <linux/input.h>

#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QList<qint64> received;

void collect(qint64 keyCode)
{
    received.append(keyCode);
}

// Stands in for the keyboard test: named pipes are the keyboards of the fixture,
// plain files the other devices.
bool isPipe(int fd)
{
    struct stat status;
    return fstat(fd, &status) == 0 && S_ISFIFO(status.st_mode);
}

input_event record(quint16 type, quint16 code, qint32 value)
{
    input_event event{};
    event.type = type;
    event.code = code;
    event.value = value;
    return event;
}

input_event keyDown(quint16 code)
{
    return record(EV_KEY, code, 1);
}

// The fixture's /dev/input: named pipes fed with input_event records.
class InputDirectory {
public:
    InputDirectory() { directory.setAutoRemove(true); }
    ~InputDirectory()
    {
        for (int fd : std::as_const(writers))
            close(fd);
    }

    QString path() const { return directory.path(); }
    QByteArray node(const char *name) const { return QFile::encodeName(directory.filePath(name)); }

    void addKeyboard(const char *name) { QCOMPARE(mkfifo(node(name).constData(), 0600), 0); }
    void addOtherDevice(const char *name)
    {
        QFile file(QString::fromUtf8(node(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // A node that no open() gets through, as one without read access to the
    // user; a link to nothing, since the tests may run as root.
    void addClosedDevice(const char *name) { QCOMPARE(symlink("missing", node(name).constData()), 0); }

    // Succeeds once the tap holds the keyboard open: a pipe has no writer before.
    // Asked again (as QTRY_ macros do), it keeps the writer it has.
    bool connect(const char *name)
    {
        if (writers.contains(name))
            return true;
        const int fd = open(node(name).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return false;
        writers.insert(name, fd);
        return true;
    }
    void disconnect(const char *name) { close(writers.take(name)); }
    // Whether the tap still holds the keyboard open. The probe leaves no writer
    // behind, so a tap that still reads it sees it go again.
    bool isOpen(const char *name) const
    {
        const int fd = open(node(name).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return false;
        close(fd);
        return true;
    }

    bool send(const char *name, std::initializer_list<input_event> events)
    {
        const std::vector<input_event> buffer(events);
        const auto size = static_cast<ssize_t>(buffer.size() * sizeof(input_event));
        return write(writers.value(name), buffer.data(), static_cast<size_t>(size)) == size;
    }

private:
    QTemporaryDir directory;
    QHash<QByteArray, int> writers;
};

} // namespace

class EvdevKeyEventTapTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A write to a keyboard the tap has dropped fails instead of ending the test.
        std::signal(SIGPIPE, SIG_IGN);
    }

    void init() { received.clear(); }

    // Access to input devices comes with a group or an ACL. A device that does not
    // open may be the keyboard; when every device opens, a keyboard that comes
    // later (one that pairs after the start) will open too.
    void tellsWhetherKeyboardsCanBeRead_data()
    {
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<bool>("directoryExists");
        QTest::addColumn<bool>("canRead");
        const QString keyboard = QStringLiteral("keyboard");
        const QString other = QStringLiteral("other");
        const QString closed = QStringLiteral("closed");

        QTest::newRow("no directory") << QStringList() << false << false;
        QTest::newRow("no devices") << QStringList() << true << false;
        QTest::newRow("a keyboard") << QStringList{other, keyboard} << true << true;
        QTest::newRow("a keyboard and a closed device") << QStringList{closed, keyboard} << true << true;
        QTest::newRow("no keyboard yet, every device opens") << QStringList{other, other} << true << true;
        QTest::newRow("no keyboard, a closed device") << QStringList{other, closed} << true << false;
        QTest::newRow("only closed devices") << QStringList{closed} << true << false;
    }

    void tellsWhetherKeyboardsCanBeRead()
    {
        QFETCH(QStringList, devices);
        QFETCH(bool, directoryExists);
        QFETCH(bool, canRead);
        InputDirectory directory;
        for (qsizetype i = 0; i < devices.size(); ++i) {
            const QByteArray name = "event" + QByteArray::number(i);
            if (devices[i] == u"keyboard")
                directory.addKeyboard(name.constData());
            else if (devices[i] == u"other")
                directory.addOtherDevice(name.constData());
            else
                directory.addClosedDevice(name.constData());
        }
        const QString path = directoryExists ? directory.path() : directory.path() + QStringLiteral("/missing");
        QCOMPARE(EvdevKeyEventTap::canReadKeyboards(path, isPipe), canRead);
    }

    void watchesFromTheStartWithoutAKeyboard()
    {
        InputDirectory devices;
        QVERIFY(!EvdevKeyEventTap::create(collect, devices.path() + QStringLiteral("/missing"), isPipe));

        devices.addOtherDevice("event0");
        const auto tap = EvdevKeyEventTap::create(collect, devices.path(), isPipe);
        QVERIFY(tap);
        QVERIFY(tap->canListen());
        tap->setEnabled(true);
        KeyEventTapSource source(*tap);
        source.addToMainLoop();

        devices.addKeyboard("event1");
        QTRY_VERIFY(devices.connect("event1"));
        QVERIFY(devices.send("event1", {keyDown(KEY_SPACE)}));
        QTRY_COMPARE(received, QList<qint64>{49});
    }

    void deliversKeyDownsAndRepeatsOnly()
    {
        InputDirectory devices;
        devices.addKeyboard("event0");
        devices.addOtherDevice("event1");
        const auto tap = EvdevKeyEventTap::create(collect, devices.path(), isPipe);
        QVERIFY(tap);
        KeyEventTapSource source(*tap);
        source.addToMainLoop();
        QVERIFY(devices.connect("event0"));

        QVERIFY(devices.send("event0", {keyDown(KEY_ENTER)}));
        QCoreApplication::processEvents();
        QVERIFY(received.isEmpty());

        tap->setEnabled(true);
        QVERIFY(devices.send("event0", {
            record(EV_MSC, MSC_SCAN, 0x70028),
            keyDown(KEY_SPACE),
            record(EV_SYN, SYN_REPORT, 0),
            record(EV_KEY, KEY_SPACE, 2),
            record(EV_KEY, KEY_SPACE, 2),
            record(EV_KEY, KEY_SPACE, 0),
            keyDown(KEY_LEFTSHIFT),
            keyDown(BTN_LEFT),
            record(EV_REL, REL_X, 5),
            keyDown(KEY_A),
        }));
        QTRY_COMPARE(received, (QList<qint64>{49, 49, 49, 0}));
    }

    void followsDevicesComingAndGoing()
    {
        InputDirectory devices;
        devices.addKeyboard("event0");
        const auto tap = EvdevKeyEventTap::create(collect, devices.path(), isPipe);
        QVERIFY(tap);
        tap->setEnabled(true);
        KeyEventTapSource source(*tap);
        source.addToMainLoop();
        QVERIFY(devices.connect("event0"));

        devices.addKeyboard("event1");
        devices.addKeyboard("event2");
        devices.addOtherDevice("event3");
        QTRY_VERIFY(devices.connect("event1"));
        QTRY_VERIFY(devices.connect("event2"));
        QVERIFY(devices.send("event1", {keyDown(KEY_BACKSPACE)}));
        QTRY_COMPARE(received, QList<qint64>{51});

        // Removed from the directory: dropped, so its pipe loses its reader.
        QVERIFY(QFile::remove(QString::fromUtf8(devices.node("event0"))));
        QTRY_VERIFY(!devices.send("event0", {record(EV_SYN, SYN_REPORT, 0)}));

        // Gone without notice (its writer left, as an unplugged device reads ENODEV).
        devices.disconnect("event1");
        QTRY_VERIFY(!devices.isOpen("event1"));

        QVERIFY(devices.send("event2", {keyDown(KEY_DELETE)}));
        QTRY_COMPARE(received, (QList<qint64>{51, 117}));
    }
};

QTEST_GUILESS_MAIN(EvdevKeyEventTapTest)
#include "tst_EvdevKeyEventTap.moc"
