#pragma once

#include "Services/Permission/InputMonitoringPermissionStatus.h"

class InputMonitoringPermissionServicing {
public:
    virtual ~InputMonitoringPermissionServicing() = default;
    virtual InputMonitoringPermissionStatus currentStatus() = 0;
    virtual void requestAccess() = 0;
    virtual void openSystemSettings() = 0;
};
