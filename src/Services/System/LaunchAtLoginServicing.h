#pragma once

#include "Services/System/LaunchAtLoginState.h"

class LaunchAtLoginServicing {
public:
    virtual ~LaunchAtLoginServicing() = default;
    virtual LaunchAtLoginState currentState() = 0;
    // Errors are dropped; callers read currentState() afterwards.
    virtual void setEnabled(bool enabled) = 0;
};
