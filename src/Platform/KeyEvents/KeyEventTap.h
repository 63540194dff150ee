#pragma once

#include <QtGlobal>

// Called once for each key-down on the system, with the key code, on the main
// thread. It carries no context. It runs inside the tap's dispatch(), so it must
// not destroy the tap it came from.
using KeyTapCallback = void (*)(qint64 keyCode);

// A listen-only, system-wide source of key-downs. It is made listening (a tap that
// cannot listen is not made at all) and delivers nothing until enabled. It waits
// on one file descriptor, which KeyEventTapSource watches from the main event loop.
class KeyEventTap {
public:
    virtual ~KeyEventTap() = default;
    // Readable whenever dispatch() has something to read.
    virtual int fileDescriptor() const = 0;
    // Reads everything pending and calls the callback for each key-down while enabled.
    virtual void dispatch() = 0;
    // A disabled tap still reads what comes and drops it, keeping nothing of it
    // (not even a held key to repeat).
    virtual void setEnabled(bool enabled) = 0;
    // False once the tap lost its connection for good; it then delivers nothing more.
    virtual bool canListen() const = 0;
};
