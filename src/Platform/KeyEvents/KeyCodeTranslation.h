#pragma once

#include <QtGlobal>

#include <optional>

// The key code the core works with (the virtual key codes of the ANSI layout:
// Return 36, Space 49, Delete 51, ...) for a Linux key code as evdev numbers it;
// an X keycode is the evdev code + 8. Modifiers, media keys, mouse buttons and
// anything else that is not a typing key have none, so they raise no key-down.
std::optional<qint64> keyCodeForEvdevCode(int evdevCode);
