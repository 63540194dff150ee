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
        qunsetenv("WAYLAND_DISPLAY");
    }

    // A Wayland compositor runs X clients through XWayland, whose server sees only
    // the keys typed into them: there the X tap would hear almost nothing, and its
    // access must not read as granted.
    void choosesTheBackend_data()
    {
        QTest::addColumn<QByteArray>("sessionType");
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<bool>("hasDisplay");
        QTest::addColumn<bool>("chooseX11");

        QTest::newRow("X session") << QByteArray("x11") << QByteArray() << true << true;
        QTest::newRow("no session type") << QByteArray() << QByteArray() << true << true;
        QTest::newRow("Wayland with an X display") << QByteArray("wayland") << QByteArray() << true << false;
        QTest::newRow("Wayland display, no session type")
            << QByteArray() << QByteArray("wayland-0") << true << false;
        QTest::newRow("compositor started on a console")
            << QByteArray("tty") << QByteArray("wayland-1") << true << false;
        QTest::newRow("both say Wayland") << QByteArray("wayland") << QByteArray("wayland-0") << true << false;
        // A nested compositor in an X session is one more X client: X hears every key.
        QTest::newRow("X session with a nested compositor")
            << QByteArray("x11") << QByteArray("wayland-1") << true << true;
        QTest::newRow("no display") << QByteArray("x11") << QByteArray() << false << false;
    }

    void choosesTheBackend()
    {
        QFETCH(QByteArray, sessionType);
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(bool, hasDisplay);
        QFETCH(bool, chooseX11);
        if (!sessionType.isEmpty())
            qputenv("XDG_SESSION_TYPE", sessionType);
        if (!waylandDisplay.isEmpty())
            qputenv("WAYLAND_DISPLAY", waylandDisplay);
        if (!hasDisplay)
            qunsetenv("DISPLAY");

        QCOMPARE(sessionKeyEventBackend() == KeyEventBackend::x11, chooseX11);
        const bool canListen = chooseX11 || EvdevKeyEventTap::canReadKeyboards();
        QCOMPARE(LinuxListenEventAccess().checkAccess(), canListen);
        const bool tapMade = chooseX11 || EvdevKeyEventTap::create(ignore) != nullptr;
        QCOMPARE(createSessionKeyEventTap(ignore) != nullptr, tapMade);
    }

private:
    QByteArray display;
};

QTEST_MAIN(SessionKeyEventTapTest)
#include "tst_SessionKeyEventTap.moc"
