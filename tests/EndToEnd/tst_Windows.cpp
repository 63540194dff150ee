// The real program with its windows and its tray icon: a tray host (trayer) on a
// private X server, mouse and keys sent by xdotool, sounds heard through a private
// sound server's pipe sink.
#include "AudioTestSupport.h"
#include "Core/AppState/AppSettingsJSON.h"
#include "Platform/SingleInstance/SingleInstance.h"
#include "ProgramUnderTest.h"
#include "StoredSettings.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>

namespace {

// Loaded-machine budgets: a poll may take far longer than on an idle one.
constexpr int startBudget = 30000;
constexpr int stepBudget = 15000;

const QString appName = QStringLiteral("Thrumwicks");

using ProgramUnderTest::onsets;
using ProgramUnderTest::recordTyping;

// Sounds on, running in the background, the first-run guide already seen, in English.
QJsonObject settingsRecord()
{
    AppSettings settings = AppSettings::defaultSettings();
    settings.launchAtLogin = false;
    settings.hasShownInitialPermissionPrompt = true;
    settings.preferredLanguage = AppLanguage::english;
    return QJsonDocument::fromJson(AppSettingsJSON::encode(settings).value()).object();
}

bool waitFor(const std::function<bool()> &condition, int budget = stepBudget)
{
    const QDeadlineTimer deadline(budget);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(50);
    }
    return true;
}

void xdotool(const QStringList &arguments)
{
    QProcess::execute(QStringLiteral("xdotool"), arguments);
}

// What the test sees of the X server's windows, on a connection of its own.
class XWindows {
public:
    struct Window {
        xcb_window_t id = 0;
        QString name;
        QRect geometry; // on the screen
        bool viewable = false;
    };

    XWindows() : connection(xcb_connect(nullptr, nullptr))
    {
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        protocols = atom("WM_PROTOCOLS");
        deleteWindow = atom("WM_DELETE_WINDOW");
        netWmName = atom("_NET_WM_NAME");
    }
    ~XWindows() { xcb_disconnect(connection); }

    QList<Window> children(xcb_window_t parent)
    {
        QList<Window> found;
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, parent), nullptr);
        if (!tree)
            return found;
        const xcb_window_t *ids = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
            found.append(describe(ids[i]));
        std::free(tree);
        return found;
    }

    // The top-level windows on the screen, whatever their names.
    QList<xcb_window_t> viewable()
    {
        QList<xcb_window_t> found;
        for (const Window &window : children(root)) {
            if (window.viewable)
                found.append(window.id);
        }
        return found;
    }

    // The program's top-level windows of this name that are on the screen.
    QList<Window> shown(const QString &name)
    {
        QList<Window> found;
        for (const Window &window : children(root)) {
            if (window.viewable && window.name == name)
                found.append(window);
        }
        return found;
    }

    std::optional<Window> mainWindow()
    {
        for (const Window &window : shown(appName)) {
            if (window.geometry.width() >= 1000)
                return window;
        }
        return std::nullopt;
    }

    std::optional<Window> panel()
    {
        for (const Window &window : shown(appName)) {
            if (window.geometry.width() >= 300 && window.geometry.width() < 600)
                return window;
        }
        return std::nullopt;
    }

    // Our icon, embedded somewhere inside the tray host's window.
    std::optional<Window> trayIcon()
    {
        for (const Window &host : children(root)) {
            if (host.name != u"panel")
                continue;
            if (auto icon = find(host.id, appName))
                return icon;
        }
        return std::nullopt;
    }

    // Whether the keyboard goes to the window: it is shown a little before it takes the focus.
    bool hasFocus(const Window &window)
    {
        xcb_get_input_focus_reply_t *reply =
            xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
        const bool focused = reply && reply->focus == window.id;
        std::free(reply);
        return focused;
    }

    // As a window manager would on a click of the window's close button.
    void close(const Window &window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window.id;
        message.type = protocols;
        message.data.data32[0] = deleteWindow;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, 0, window.id, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
        xcb_flush(connection);
    }

private:
    std::optional<Window> find(xcb_window_t parent, const QString &name)
    {
        for (const Window &child : children(parent)) {
            if (child.viewable && child.name == name)
                return child;
            if (auto deeper = find(child.id, name))
                return deeper;
        }
        return std::nullopt;
    }

    Window describe(xcb_window_t id)
    {
        Window window;
        window.id = id;
        if (auto *attributes =
                xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr)) {
            window.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(attributes);
        }
        // Qt names some windows only in the EWMH way.
        for (xcb_atom_t property : {netWmName, xcb_atom_t(XCB_ATOM_WM_NAME)}) {
            if (auto *name = xcb_get_property_reply(
                    connection, xcb_get_property(connection, 0, id, property, XCB_ATOM_ANY, 0, 256), nullptr)) {
                window.name = QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(name)),
                                                xcb_get_property_value_length(name));
                std::free(name);
            }
            if (!window.name.isEmpty())
                break;
        }
        if (auto *geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr)) {
            if (auto *origin = xcb_translate_coordinates_reply(
                    connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr)) {
                window.geometry = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
                std::free(origin);
            }
            std::free(geometry);
        }
        return window;
    }

    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return value;
    }

    xcb_connection_t *connection;
    xcb_window_t root;
    xcb_atom_t protocols;
    xcb_atom_t deleteWindow;
    xcb_atom_t netWmName;
};

void clickCentre(const XWindows::Window &window, int button = 1)
{
    const QPoint centre = window.geometry.center();
    xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y()), "click", QString::number(button)});
}

// The program, ended by force if a failed check leaves it running.
struct Program : QProcess {
    ~Program() override
    {
        if (state() != NotRunning) {
            kill();
            waitForFinished();
        }
    }
};

} // namespace

class WindowsEndToEndTest : public QObject {
    Q_OBJECT

private:
    SinkCapture capture;
    QProcess trayHost;
    XWindows windows;

    static bool startProgram(QProcess &program)
    {
        ProgramUnderTest::watch(program);
        program.start(QStringLiteral(THRUMWICKS_PROGRAM), {});
        return program.waitForStarted();
    }

    static bool endsWithStatusZero(QProcess &program)
    {
        return program.waitForFinished(stepBudget) && program.exitStatus() == QProcess::NormalExit &&
               program.exitCode() == 0;
    }

    bool soundsStored(bool on)
    {
        return waitFor([on] { return StoredSettings::read().value("isSoundEnabled").toBool(true) == on; });
    }

private slots:
    void initTestCase()
    {
        // Before the first program, whose stream then plays to it.
        QVERIFY(AudioTestSupport::startCapture(capture));
        trayHost.start(QStringLiteral("trayer"), {"--edge", "top", "--align", "right", "--widthtype", "pixel",
                                                  "--width", "200", "--height", "32"});
        QVERIFY(trayHost.waitForStarted());
        QVERIFY2(waitFor([this] { return !windows.shown(QStringLiteral("panel")).isEmpty(); }), "the tray host runs");
    }

    void cleanupTestCase()
    {
        trayHost.terminate();
        trayHost.waitForFinished();
    }

    void thePanelSwitchesSoundsAndTheMenuQuits()
    {
        StoredSettings::store(settingsRecord());
        Program program;
        QVERIFY(startProgram(program));
        QVERIFY2(waitFor([this] { return windows.mainWindow().has_value(); }, startBudget), "the main window opens");
        QVERIFY2(waitFor([this] { return windows.trayIcon().has_value(); }), "the tray shows the icon");
        QVERIFY2(waitFor([&program] { return ProgramUnderTest::timesListening(program) == 1; }), "it listens");

        clickCentre(*windows.trayIcon());
        QVERIFY2(waitFor([this] { return windows.panel().has_value(); }), "a click opens the panel");
        const QRect panel = windows.panel()->geometry;
        QVERIFY2(panel.top() >= windows.trayIcon()->geometry.bottom(), "below the icon");
        QVERIFY2(panel.right() < 1280, "inside the screen");

        QVERIFY2(waitFor([this] { return windows.panel() && windows.hasFocus(*windows.panel()); }),
                 "the panel takes the focus");
        // The panel opens with its sound switch focused. The key that turns sounds off
        // sounds itself: they are on when it goes down.
        QCOMPARE(onsets(recordTyping(capture, {"space"}, 1)).size(), std::size_t(1));
        QVERIFY(soundsStored(false));
        QCOMPARE(onsets(recordTyping(capture, {"a", "b"}, 0)).size(), std::size_t(0));
        // Switched on again, it listens again: each key after that sounds.
        xdotool({"key", "space"});
        QVERIFY(soundsStored(true));
        QVERIFY2(waitFor([&program] { return ProgramUnderTest::timesListening(program) == 2; }), "it listens again");
        QCOMPARE(onsets(recordTyping(capture, {"a", "b"}, 2)).size(), std::size_t(2));

        xdotool({"key", "Escape"});
        QVERIFY2(waitFor([this] { return !windows.panel().has_value(); }), "Escape hides the panel");

        // The focus going elsewhere hides it too; a later click shows it again.
        clickCentre(*windows.trayIcon());
        QVERIFY(waitFor([this] { return windows.panel().has_value(); }));
        xdotool({"windowfocus", QString::number(windows.mainWindow()->id)});
        QVERIFY2(waitFor([this] { return !windows.panel().has_value(); }), "losing the focus hides the panel");
        QTest::qWait(500);
        clickCentre(*windows.trayIcon());
        QVERIFY2(waitFor([this] { return windows.panel().has_value(); }), "a click shows it again");
        clickCentre(*windows.trayIcon());
        QVERIFY2(waitFor([this] { return !windows.panel().has_value(); }), "and a second click hides it");

        // The menu's last line is Quit; with running in the background on, any
        // other quit would have been refused.
        const QList<xcb_window_t> before = windows.viewable();
        clickCentre(*windows.trayIcon(), 3);
        QVERIFY2(waitFor([&] {
                     const QList<xcb_window_t> now = windows.viewable();
                     return std::any_of(now.begin(), now.end(), [&](xcb_window_t id) { return !before.contains(id); });
                 }),
                 "a right click opens the menu");
        xdotool({"key", "Up", "Return"});
        QVERIFY2(endsWithStatusZero(program), "the menu's Quit ends the program");
    }

    void theMainWindowComesBackFromThePanelAndFromASecondStart()
    {
        StoredSettings::store(settingsRecord());
        Program program;
        QVERIFY(startProgram(program));
        QVERIFY(waitFor([this] { return windows.mainWindow().has_value(); }, startBudget));
        QVERIFY(waitFor([this] { return windows.trayIcon().has_value(); }));
        QVERIFY(waitFor([] { return QFileInfo::exists(SingleInstance::defaultServerName().value_or(QString())); }));

        windows.close(*windows.mainWindow());
        QVERIFY2(waitFor([this] { return !windows.mainWindow().has_value(); }), "closing hides the window");
        QTest::qWait(300);
        QCOMPARE(program.state(), QProcess::Running);

        // The panel's Show Main Window, reached with Tab from the sound switch.
        clickCentre(*windows.trayIcon());
        QVERIFY(waitFor([this] { return windows.panel().has_value(); }));
        xdotool({"key", "Tab", "Tab", "Tab", "Tab", "space"});
        QVERIFY2(waitFor([this] { return windows.mainWindow().has_value(); }), "the panel brings the window back");
        QVERIFY2(waitFor([this] { return !windows.panel().has_value(); }), "and goes away");

        // Ctrl+, in the main window opens the settings.
        QVERIFY2(waitFor([this] { return windows.mainWindow() && windows.hasFocus(*windows.mainWindow()); }),
                 "the window takes the focus");
        xdotool({"key", "ctrl+comma"});
        QVERIFY2(waitFor([this] { return !windows.shown(QStringLiteral("Settings")).isEmpty(); }),
                 "the settings window opens");
        windows.close(windows.shown(QStringLiteral("Settings")).first());

        windows.close(*windows.mainWindow());
        QVERIFY(waitFor([this] { return !windows.mainWindow().has_value(); }));
        Program second;
        QVERIFY(startProgram(second));
        QVERIFY2(endsWithStatusZero(second), "the second start hands over and ends");
        QVERIFY2(waitFor([this] { return windows.mainWindow().has_value(); }), "the main window is back");

        // Ctrl+Q, the application menu's Quit: with a window open, the rule lets it end.
        QVERIFY2(waitFor([this] { return windows.mainWindow() && windows.hasFocus(*windows.mainWindow()); }),
                 "the window comes back with the focus");
        xdotool({"key", "ctrl+q"});
        QVERIFY2(endsWithStatusZero(program), "Ctrl+Q ends the program");
    }
};

QTEST_GUILESS_MAIN(WindowsEndToEndTest)

#include "tst_Windows.moc"
