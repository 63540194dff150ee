/*
 * Finds a program's windows on the X display by title and width, and acts on them as a user would:
 * a click on the tray icon, a close request, a second start. Each lookup or action opens its own
 * connection, so the worker thread and the caller share no X state, just the program path and two
 * atomics. start() runs the actions on the worker at a fixed period, and stop() joins it. The
 * lookups return nothing when a window is missing, and the click and the close request then do
 * nothing.
 */
#include "WindowChurn.h"

#include "common/MonotonicClock.h"

#include <xcb/xtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// xcb_connect returns an object even when it fails, and that too has to be disconnected.
struct Disconnect {
    void operator()(xcb_connection_t *connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

// XCB replies come from malloc, so free releases them. A failed request gives a null pointer,
// which callers test for.
template<typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> owned(Reply *reply)
{
    return {reply, &std::free};
}

Connection connectToDisplay()
{
    Connection connection(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection.get()))
        return nullptr;
    return connection;
}

xcb_window_t rootOf(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    // The 0 lets the server create a name it does not know yet, so XCB_ATOM_NONE comes back just
    // when the request itself fails.
    const auto reply = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Qt names some windows only in the EWMH way.
std::string nameOf(xcb_connection_t *connection, xcb_window_t window)
{
    for (xcb_atom_t property : {atom(connection, "_NET_WM_NAME"), xcb_atom_t(XCB_ATOM_WM_NAME)}) {
        // The length counts 32-bit units: 64 of them read at most 256 bytes of the title.
        const auto reply = owned(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ANY, 0, 64), nullptr));
        if (reply && xcb_get_property_value_length(reply.get()) > 0)
            return std::string(static_cast<const char *>(xcb_get_property_value(reply.get())),
                               std::size_t(xcb_get_property_value_length(reply.get())));
    }
    return {};
}

bool isViewable(xcb_connection_t *connection, xcb_window_t window)
{
    const auto attributes =
        owned(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

std::vector<xcb_window_t> childrenOf(xcb_connection_t *connection, xcb_window_t parent)
{
    // A window can vanish between two requests; its reply is then null and it counts as having no
    // children.
    const auto tree = owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, parent), nullptr));
    if (!tree)
        return {};
    const xcb_window_t *ids = xcb_query_tree_children(tree.get());
    return std::vector<xcb_window_t>(ids, ids + xcb_query_tree_children_length(tree.get()));
}

// A viewable window of that name at any depth below parent.
xcb_window_t findNamed(xcb_connection_t *connection, xcb_window_t parent, const std::string &name)
{
    for (xcb_window_t child : childrenOf(connection, parent)) {
        // Below a window that is not viewable nothing is viewable either, so the whole branch is
        // skipped.
        if (!isViewable(connection, child))
            continue;
        if (nameOf(connection, child) == name)
            return child;
        if (const xcb_window_t deeper = findNamed(connection, child, name))
            return deeper;
    }
    return 0;
}

// Its output, which says that it handed over, goes nowhere.
void runToEnd(const std::string &program)
{
    char *arguments[] = {const_cast<char *>(program.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ) == 0) {
        int status = 0;
        // Blocks until the second start has exited, so an instance that it can hand over to must
        // be running already.
        waitpid(child, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
}

} // namespace

WindowChurn::WindowChurn(std::string program) : program(std::move(program)) {}

WindowChurn::~WindowChurn()
{
    stop();
}

// The main window and the panel bear the same title and are told apart by width: 1200 is the main
// window, 400 the panel, 700 neither. The first match among the root's children wins.
std::optional<WindowChurn::Window> WindowChurn::find(Kind kind)
{
    const Connection connection = connectToDisplay();
    if (!connection)
        return std::nullopt;
    xcb_connection_t *c = connection.get();
    const xcb_window_t root = rootOf(c);
    for (xcb_window_t top : childrenOf(c, root)) {
        if (!isViewable(c, top))
            continue;
        xcb_window_t id = 0;
        const std::string name = nameOf(c, top);
        // trayer's window is "panel"; our icon is embedded in it.
        if (kind == Kind::trayHost && name == "panel")
            id = top;
        else if (kind == Kind::trayIcon && name == "panel")
            id = findNamed(c, top, "Thrumwicks");
        else if (kind != Kind::trayIcon && name == "Thrumwicks")
            id = top;
        if (!id)
            continue;
        const auto geometry = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
        // Geometry gives a position relative to the parent, and the icon sits inside the tray's
        // window. Translating its corner to the root gives the screen position that a click needs.
        const auto origin =
            owned(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr));
        if (!geometry || !origin)
            continue;
        const Window window{id, origin->dst_x, origin->dst_y, geometry->width};
        // The main window is the dashboard; the panel is a narrow one.
        if (kind == Kind::mainWindow && window.width < 1000)
            continue;
        if (kind == Kind::panel && (window.width < 300 || window.width >= 600))
            continue;
        return window;
    }
    return std::nullopt;
}

bool WindowChurn::trayHostShown()
{
    return find(Kind::trayHost).has_value();
}

bool WindowChurn::trayIconShown()
{
    return find(Kind::trayIcon).has_value();
}

bool WindowChurn::mainWindowShown()
{
    return find(Kind::mainWindow).has_value();
}

bool WindowChurn::panelShown()
{
    return find(Kind::panel).has_value();
}

void WindowChurn::openMainWindow()
{
    runToEnd(program);
}

void WindowChurn::closeMainWindow()
{
    const std::optional<Window> window = find(Kind::mainWindow);
    const Connection connection = connectToDisplay();
    if (!window || !connection)
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window->id;
    message.type = atom(connection.get(), "WM_PROTOCOLS");
    message.data.data32[0] = atom(connection.get(), "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window, which decides for itself how to close.
    xcb_send_event(connection.get(), 0, window->id, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    // The connection closes on return, so the buffered request has to go out first.
    xcb_flush(connection.get());
}

void WindowChurn::clickTrayIcon()
{
    const std::optional<Window> icon = find(Kind::trayIcon);
    const Connection connection = connectToDisplay();
    if (!icon || !connection)
        return;
    xcb_connection_t *c = connection.get();
    // Half the width in from the left edge and 8 pixels down: an icon at 1880, 24 wide, is clicked
    // at 1892.
    const std::int16_t x = std::int16_t(icon->x + icon->width / 2);
    const std::int16_t y = std::int16_t(icon->y + 8);
    // Button events land wherever the pointer is, so it is moved first; detail 0 makes the
    // coordinates absolute.
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, rootOf(c), x, y, 0);
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
}

void WindowChurn::start(double period)
{
    // Assigning to a thread that is still joinable would end the program. The step count is not
    // reset and runs on over several starts.
    stop();
    running = true;
    worker = std::thread([this, period] {
        double next = monotonicSeconds() + period;
        for (int step = 0; running; ++step) {
            // Moments lie whole periods apart, so the time a step takes does not push back the
            // later ones.
            sleepUntil(next);
            // stop() may have been called during the sleep; no further action is sent then.
            if (!running)
                break;
            // Even steps toggle the panel, odd ones the main window, so each comes round every two
            // periods.
            if (step % 2 == 0)
                clickTrayIcon();
            else if (mainWindowShown())
                closeMainWindow();
            else
                openMainWindow();
            ++done;
            next += period;
        }
    });
}

// Waits out the current sleep and step, up to about a period. After it returns the worker touches
// no window. Calling it with no thread running is harmless.
void WindowChurn::stop()
{
    running = false;
    if (worker.joinable())
        worker.join();
}
