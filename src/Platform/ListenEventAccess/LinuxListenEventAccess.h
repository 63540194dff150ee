#pragma once

#include "Platform/ListenEventAccess/ListenEventAccess.h"

// Granted when the session's key-event backend can listen: an X display with
// XInput 2.2, or keyboard devices the user may read (one now, or every input
// device when no keyboard is there yet). Linux grants no more on request without
// raising privileges, which the application never does.
class LinuxListenEventAccess final : public ListenEventAccess {
public:
    bool checkAccess() override;
    void requestAccess() override;
};
