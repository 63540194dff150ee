#pragma once

#include "Platform/KeyEvents/KeyEventTap.h"

#include <QSocketNotifier>

// Drives a tap from the main event loop: while added, the loop wakes on the tap's
// descriptor and has it dispatch. A tap that can no longer listen is no longer
// watched, so a dead connection cannot keep the loop spinning.
class KeyEventTapSource {
public:
    explicit KeyEventTapSource(KeyEventTap &tap);
    KeyEventTapSource(const KeyEventTapSource &) = delete;
    KeyEventTapSource &operator=(const KeyEventTapSource &) = delete;

    void addToMainLoop();
    void removeFromMainLoop();

private:
    KeyEventTap &tap;
    QSocketNotifier notifier;
};
