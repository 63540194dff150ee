#pragma once

#include "Core/AppState/AppSettings.h"

class SettingsPersisting {
public:
    virtual ~SettingsPersisting() = default;
    // Never fails: unreadable or missing data gives the defaults.
    virtual AppSettings load() = 0;
    // Reports nothing; a failure keeps the previous stored record.
    virtual void save(const AppSettings &settings) = 0;
};
