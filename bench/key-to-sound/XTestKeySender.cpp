/*
 * Looks up the keycodes of the letters a to z once, at construction, then sends single key events
 * through XTest. press() and release() both go through send(), which opens a connection, stamps
 * the time, sends the event and waits for the server before closing. The keycode table is not
 * changed after construction, and sending gives NaN unless the lookup found the whole alphabet.
 */
#include "XTestKeySender.h"

#include "common/MonotonicClock.h"

#include <xcb/xtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

struct Disconnect {
    void operator()(xcb_connection_t *connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

Connection connectToDisplay()
{
    Connection connection(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection.get()))
        return nullptr;
    return connection;
}

} // namespace

XTestKeySender::XTestKeySender()
{
    const Connection connection = connectToDisplay();
    if (!connection)
        return;
    const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(connection.get(), &xcb_test_id);
    if (!xtest || !xtest->present)
        return;
    const xcb_setup_t *setup = xcb_get_setup(connection.get());
    // Both ends count: keycodes 8 to 255 make 248.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mapping(
        xcb_get_keyboard_mapping_reply(connection.get(),
                                       xcb_get_keyboard_mapping(connection.get(), setup->min_keycode, std::uint8_t(count)),
                                       nullptr),
        &std::free);
    if (!mapping || mapping->keysyms_per_keycode == 0)
        return;
    const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    int found = 0;
    // A lower-case letter's keysym is its ASCII code, in the first column of its key.
    for (int key = 0; key < count; ++key) {
        // The mapping is a flat table with keysyms_per_keycode entries a key; with 7, key 3 starts
        // at entry 21.
        const xcb_keysym_t keysym = keysyms[key * mapping->keysyms_per_keycode];
        // X keycodes start at 8, so 0 can stand for "not found yet". The first key that bears a
        // letter is kept, and a second one does not raise the count.
        if (keysym >= 'a' && keysym <= 'z' && keycodes[keysym - 'a'] == 0) {
            keycodes[keysym - 'a'] = xcb_keycode_t(setup->min_keycode + key);
            ++found;
        }
    }
    usable = found == int(keycodes.size());
}

double XTestKeySender::press(char letter) const
{
    return send(XCB_KEY_PRESS, letter);
}

double XTestKeySender::release(char letter) const
{
    return send(XCB_KEY_RELEASE, letter);
}

double XTestKeySender::send(std::uint8_t type, char letter) const
{
    if (!usable || letter < 'a' || letter > 'z')
        return NAN;
    const Connection connection = connectToDisplay();
    if (!connection)
        return NAN;
    // The extension query is a round trip of its own; it comes before the stamp.
    xcb_get_extension_data(connection.get(), &xcb_test_id);
    // Taken right before the request, so that connecting does not count as latency.
    const double moment = monotonicSeconds();
    xcb_test_fake_input(connection.get(), type, keycodes[letter - 'a'], XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // A round trip before closing: a connection closed with the event still unanswered
    // is recorded for no XRecord client.
    std::free(xcb_get_input_focus_reply(connection.get(), xcb_get_input_focus(connection.get()), nullptr));
    return moment;
}
