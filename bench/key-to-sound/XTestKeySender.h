#pragma once

#include <xcb/xcb.h>

#include <array>
#include <cstdint>

// Letter keys pressed and released through XTest on $DISPLAY. Every event gets a
// connection of its own, closed right after it: the X server hands recorded events
// to XRecord clients only when the sending connection closes, so a long-lived
// connection would make such clients look late.
class XTestKeySender {
public:
    // Reads the server's keyboard mapping; isUsable() tells whether XTest and every letter were found.
    XTestKeySender();

    bool isUsable() const { return usable; }

    // Both return the monotonic moment the event left for the server, or NaN if it could not be sent.
    double press(char letter) const;
    double release(char letter) const;

private:
    double send(std::uint8_t type, char letter) const;

    std::array<xcb_keycode_t, 26> keycodes{};
    bool usable = false;
};
