#pragma once

#include "Services/Permission/InputMonitoringPermissionStatus.h"

#include <QString>

class InputMonitoringPermissionServicing {
public:
    virtual ~InputMonitoringPermissionServicing() = default;
    virtual InputMonitoringPermissionStatus currentStatus() = 0;
    virtual void requestAccess() = 0;
    virtual void openSystemSettings() = 0;
    // The language of the help the settings links lead to ("en", "zh-Hans").
    virtual void setHelpLanguageTag(const QString &tag) { Q_UNUSED(tag); }
};
