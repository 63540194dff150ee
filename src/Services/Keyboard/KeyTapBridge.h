#pragma once

#include "Services/Keyboard/KeyboardMonitoringServicing.h"

// The one way from the key-event tap's callback, which carries no context, to the
// handler of the service that is listening. Empty while nobody listens. Read and
// written on the main thread only.
class KeyTapBridge {
public:
    KeyTapBridge() = delete;

    static inline KeyDownHandler handler;
};
