#include "Platform/KeyEvents/SessionKeyEventTap.h"

#include "Platform/KeyEvents/EvdevKeyEventTap.h"
#include "Platform/KeyEvents/X11KeyEventTap.h"

#include <QtGlobal>

KeyEventBackend sessionKeyEventBackend()
{
    if (qgetenv("XDG_SESSION_TYPE") == "wayland" || !X11KeyEventTap::displayOpens())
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
        return EvdevKeyEventTap::hasReadableKeyboard();
    }
    return false;
}
