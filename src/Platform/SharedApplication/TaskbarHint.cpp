/*
 * Tells the X11 window manager whether a window belongs in the taskbar, over Qt's own xcb
 * connection. Visibility picks the way: for a visible window a message goes to the root window,
 * for a hidden one the state property is rewritten directly. Both ways use atoms that are looked
 * up once and then kept.
 */
#include "Platform/SharedApplication/TaskbarHint.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <vector>

namespace {

// Waits for the server's answer and gives XCB_ATOM_NONE if none comes. The caller of xcb owns the
// reply, and free() accepts null.
xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

xcb_window_t rootOf(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_get_geometry_reply_t *reply = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    const xcb_window_t root = reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
    std::free(reply);
    return root;
}

// A mapped window's state belongs to the window manager, which is asked by message.
void requestState(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t netWmState, xcb_atom_t state, bool add)
{
    const xcb_window_t root = rootOf(connection, window);
    if (root == XCB_WINDOW_NONE)
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = netWmState;
    message.data.data32[0] = add ? 1 : 0; // _NET_WM_STATE_ADD or _NET_WM_STATE_REMOVE
    message.data.data32[1] = state;
    // data32[2] stays 0, as the message changes one state only.
    message.data.data32[3] = 1; // the request comes from an application
    // The window manager is the client that selects substructure redirection on the root, so this
    // mask makes the event reach it.
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
}

// A withdrawn window's state is the client's own; Qt keeps atoms it finds there when
// it maps the window.
void writeState(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t netWmState, xcb_atom_t state, bool add)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, netWmState, XCB_ATOM_ATOM, 0, 1024), nullptr);
    std::vector<xcb_atom_t> atoms;
    // A missing property fails this test and leaves the list empty: adding then writes one atom,
    // removing writes nothing.
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto *values = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        // The length is in bytes: 8 bytes over 4 per atom make two atoms.
        atoms.assign(values, values + xcb_get_property_value_length(reply) / sizeof(xcb_atom_t));
    }
    std::free(reply);

    const bool present = std::find(atoms.cbegin(), atoms.cend(), state) != atoms.cend();
    if (present == add)
        return;
    if (add)
        atoms.push_back(state);
    else
        atoms.erase(std::remove(atoms.begin(), atoms.end(), state), atoms.end());
    // The whole list is replaced, so the other states read above are written back with it.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, netWmState, XCB_ATOM_ATOM, 32, atoms.size(),
                        atoms.data());
}

} // namespace

void TaskbarHint::setSkipTaskbar(QWindow &window, bool skip)
{
    // A window that was never shown has no X window yet; it is left uncreated.
    if (QGuiApplication::platformName() != u"xcb" || !window.handle())
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    static const xcb_atom_t netWmState = internAtom(connection, "_NET_WM_STATE");
    static const xcb_atom_t skipTaskbar = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (netWmState == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return;

    // winId() would create a missing native window; the handle() test above rules that out.
    const auto id = static_cast<xcb_window_t>(window.winId());
    if (window.isVisible())
        requestState(connection, id, netWmState, skipTaskbar, skip);
    else
        writeState(connection, id, netWmState, skipTaskbar, skip);
    // xcb only queues these requests; without the flush they could wait until something else is
    // sent.
    xcb_flush(connection);
}
