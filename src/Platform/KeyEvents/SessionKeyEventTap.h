#pragma once

#include "Platform/KeyEvents/KeyEventTap.h"

#include <memory>

// Which tap this session listens with: the input devices under Wayland, where X
// sees only the keys typed into X clients, and wherever no X display opens; X
// otherwise.
enum class KeyEventBackend {
    x11,
    evdev,
};

KeyEventBackend sessionKeyEventBackend();
// None when the session's backend cannot listen.
std::unique_ptr<KeyEventTap> createSessionKeyEventTap(KeyTapCallback callback);
bool sessionKeyEventTapCanListen();
