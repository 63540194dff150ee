#pragma once

#include "Platform/ListenEventAccess/ListenEventAccess.h"

// Granted when the session's key-event backend can listen now: an X display with
// XInput 2.2, or at least one readable keyboard device. Linux grants no more on
// request without raising privileges, which the application never does.
class LinuxListenEventAccess final : public ListenEventAccess {
public:
    bool checkAccess() override;
    void requestAccess() override;
};
