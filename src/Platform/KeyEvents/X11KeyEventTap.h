#pragma once

#include "Platform/KeyEvents/KeyEventTap.h"

#include <QByteArray>
#include <QTimer>

#include <array>
#include <memory>
#include <optional>

struct xcb_connection_t;

// Every key-down on an X display, from XInput 2.2 raw key events on the root
// window, on a connection of its own; no permission is needed. Raw events carry
// no auto-repeat, so the tap repeats the last key pressed itself, as the server
// would: at its repeat delay and rate, only keys it repeats, until that key is
// released or another key that repeats goes down.
class X11KeyEventTap final : public KeyEventTap {
public:
    // None when the display does not open or lacks XInput 2.2. An empty name means $DISPLAY.
    static std::unique_ptr<X11KeyEventTap> create(KeyTapCallback callback, const QByteArray &displayName = {});
    static bool displayOpens(const QByteArray &displayName = {});
    static bool canListenOn(const QByteArray &displayName = {});

    ~X11KeyEventTap() override;

    int fileDescriptor() const override;
    void dispatch() override;
    void setEnabled(bool enabled) override;
    bool canListen() const override;

private:
    X11KeyEventTap(KeyTapCallback callback, xcb_connection_t *connection, quint8 inputOpcode);
    void readRepeatControls();
    void keyPressed(quint32 xKeycode);
    void keyReleased(quint32 xKeycode);
    void repeat();
    bool serverRepeats(quint32 xKeycode, bool sounds) const;

    KeyTapCallback callback;
    xcb_connection_t *connection;
    quint8 inputOpcode;
    bool enabled = false;
    bool broken = false;

    // The X server's own defaults, kept when it does not tell.
    bool repeatEnabled = true;
    int repeatDelay = 660;
    int repeatInterval = 40;
    // One bit per X keycode, when the server tells.
    std::optional<std::array<quint8, 32>> perKeyRepeat;
    QTimer repeatTimer;
    quint32 repeatingXKeycode = 0;
    qint64 repeatingKeyCode = 0;
};
