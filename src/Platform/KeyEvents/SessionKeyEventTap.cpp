#include "Platform/KeyEvents/SessionKeyEventTap.h"

#include "Platform/KeyEvents/EvdevKeyEventTap.h"
#include "Platform/KeyEvents/X11KeyEventTap.h"

#include <QtGlobal>

namespace {

// A session that says it is X is X, even with a nested compositor in it. A
// compositor started from a console leaves the type "tty", and one started by
// hand may leave it unset; its clients find it through WAYLAND_DISPLAY.
bool isWaylandSession()
{
    const QByteArray type = qgetenv("XDG_SESSION_TYPE");
    if (type == "wayland")
        return true;
    return type != "x11" && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

KeyEventBackend sessionKeyEventBackend()
{
    if (isWaylandSession() || !X11KeyEventTap::displayOpens())
        return KeyEventBackend::evdev;
    return KeyEventBackend::x11;
}

std::unique_ptr<KeyEventTap> createSessionKeyEventTap(KeyTapCallback callback)
{
    switch (sessionKeyEventBackend()) {
    case KeyEventBackend::x11:
        return X11KeyEventTap::create(callback);
    case KeyEventBackend::evdev:
        return EvdevKeyEventTap::create(callback);
    }
    return nullptr;
}

bool sessionKeyEventTapCanListen()
{
    switch (sessionKeyEventBackend()) {
    case KeyEventBackend::x11:
        return X11KeyEventTap::canListenOn();
    case KeyEventBackend::evdev:
        return EvdevKeyEventTap::canReadKeyboards();
    }
    return false;
}
