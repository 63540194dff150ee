/*
 * Checks effects that show only on an X server: the skip-taskbar state of windows under each
 * activation policy, and a tray icon that stays when everything else is hidden. XObserver opens a
 * second connection, through which it reads window properties and listens at the root window for
 * requests to the window manager. Before a property is read, syncWithApplication must run, or the
 * observer may still see the old value. For a mapped window the test waits for the request itself
 * instead.
 */
#include "Platform/SharedApplication/SystemSharedApplication.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace {

// The test's own connection to the X server, to see what the window manager would.
class XObserver {
public:
    // A null display name means the one in DISPLAY. The root window is that of the first screen.
    XObserver() : connection(xcb_connect(nullptr, nullptr))
    {
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        netWmState = atom("_NET_WM_STATE");
        skipTaskbar = atom("_NET_WM_STATE_SKIP_TASKBAR");
        // Requests to the window manager are client messages sent to the root window with the
        // substructure masks, so whoever selects SubstructureNotify there receives them too.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        // Without the flush the selection would stay in the local buffer, and a request sent in
        // the meantime would be missed.
        xcb_flush(connection);
    }
    ~XObserver() { xcb_disconnect(connection); }

    // Reads the state stored on the window itself. A window without the property yields a reply of
    // format 0 and so the answer false.
    bool hasSkipTaskbar(WId window)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, xcb_window_t(window), netWmState, XCB_ATOM_ATOM, 0, 64),
            nullptr);
        bool found = false;
        if (reply && reply->format == 32) {
            const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
            // The length is in bytes and an atom takes four, so a value of 12 bytes holds 3 atoms.
            for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
                found = found || atoms[i] == skipTaskbar;
        }
        std::free(reply);
        return found;
    }

    // The first skip-taskbar request sent to the window manager: add (1) or remove (0).
    std::optional<uint32_t> nextSkipTaskbarRequest(WId window)
    {
        // Generous: a loaded machine may take long to pass the request on.
        const QDeadlineTimer deadline(5000);
        do {
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
                std::optional<uint32_t> action;
                // The top bit marks events sent by another client, as these are, and has to be
                // masked off: 0xa1 & 0x7f is 0x21, the number of a client message.
                if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                    const auto *message = reinterpret_cast<xcb_client_message_event_t *>(event);
                    // Element 0 holds the action and element 1 the first atom to change. A request
                    // that names skip-taskbar only as its second atom, in element 2, is passed
                    // over.
                    if (message->type == netWmState && message->window == xcb_window_t(window)
                        && message->data.data32[1] == skipTaskbar)
                        action = message->data.data32[0];
                }
                std::free(event);
                // Events behind this one stay queued, so the next call continues from here and
                // finds the following request.
                if (action)
                    return action;
            }
            // Keeps the application's event loop running between two polls, so that Qt can still
            // do its part.
            QTest::qWait(10);
        } while (!deadline.hasExpired());
        return std::nullopt;
    }

private:
    xcb_atom_t atom(const char *name)
    {
        // The 0 for only_if_exists creates a missing atom, so the result can be compared even if
        // no other client has used the name yet.
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, qstrlen(name), name), nullptr);
        const xcb_atom_t value = reply->atom;
        std::free(reply);
        return value;
    }

    xcb_connection_t *connection;
    xcb_window_t root;
    xcb_atom_t netWmState;
    xcb_atom_t skipTaskbar;
};

// The X server orders requests per connection only: a round trip on the
// application's connection lets the observer see what the application wrote.
void syncWithApplication()
{
    xcb_connection_t *connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace

class SystemSharedApplicationX11Test : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SystemSharedApplication> application;

private slots:
    void init() { application = std::make_unique<SystemSharedApplication>(); }
    void cleanup() { application.reset(); }

    void accessoryMarksAHiddenWindow()
    {
        XObserver observer;
        QWindow window;
        window.show();
        window.hide();
        QWindow neverShown;

        application->setActivationPolicy(ActivationPolicy::accessory);
        syncWithApplication();
        QVERIFY(observer.hasSkipTaskbar(window.winId()));
        // The policy must not create a native window for one that has none. The test asks for
        // handle, because winId would create it.
        QVERIFY(!neverShown.handle());

        // Qt keeps the mark when it maps the window again.
        window.show();
        QTRY_VERIFY(window.isExposed());
        syncWithApplication();
        QVERIFY(observer.hasSkipTaskbar(window.winId()));

        // Hidden first, so that the mark is taken off a window that is not mapped, just as it was
        // put on.
        window.hide();
        application->setActivationPolicy(ActivationPolicy::regular);
        syncWithApplication();
        QVERIFY(!observer.hasSkipTaskbar(window.winId()));
    }

    void accessoryAsksTheWindowManagerForAMappedWindow()
    {
        QWindow window;
        window.show();
        QTRY_VERIFY(window.isExposed());
        // Made after the window is exposed, so that requests from showing it are not seen, but
        // before the policy changes, because past events are not delivered.
        XObserver observer;

        application->setActivationPolicy(ActivationPolicy::accessory);
        QCOMPARE(observer.nextSkipTaskbarRequest(window.winId()), std::optional<uint32_t>(1));
        application->setActivationPolicy(ActivationPolicy::regular);
        QCOMPARE(observer.nextSkipTaskbarRequest(window.winId()), std::optional<uint32_t>(0));
    }

    void hideKeepsTheTrayIcon()
    {
        QProcess tray;
        tray.start(QStringLiteral("trayer"), {"--edge", "top", "--align", "right", "--widthtype", "pixel", "--width",
                                              "200", "--height", "32"});
        QVERIFY(tray.waitForStarted());
        // A started process is not yet a tray: it must first announce itself to the X server,
        // which may take a while.
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);

        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::blue);
        QSystemTrayIcon icon{QIcon(pixmap)};
        icon.show();
        // The icon's own widget, the only top-level widget here.
        QTRY_COMPARE(QApplication::topLevelWidgets().size(), 1);
        // Picked out before `window` exists, while the icon's widget is still the only candidate.
        QWidget *iconWidget = QApplication::topLevelWidgets().first();
        QTRY_VERIFY(iconWidget->isVisible());
        QWidget window;
        window.show();

        application->hide();
        QVERIFY(!window.isVisible());
        QVERIFY(iconWidget->isVisible());
        // Two top-level widgets exist, but the icon's is left out of the list; only `window`
        // counts.
        QCOMPARE(application->windows().size(), 1);

        tray.terminate();
        tray.waitForFinished();
    }
};

QTEST_MAIN(SystemSharedApplicationX11Test)
#include "tst_SystemSharedApplicationX11.moc"
