#pragma once

#include <QtGlobal>

#include <functional>

// Receives the key code of each key-down, on the main thread.
using KeyDownHandler = std::function<void(qint64 keyCode)>;

class KeyboardMonitoringServicing {
public:
    virtual ~KeyboardMonitoringServicing() = default;
    virtual bool isListening() const = 0;
    // Reports no failure: callers read isListening() afterwards.
    virtual void startListening(KeyDownHandler onKeyDown) = 0;
    virtual void stopListening() = 0;
};
