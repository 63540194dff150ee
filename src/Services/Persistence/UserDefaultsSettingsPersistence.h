#pragma once

#include "Platform/UserDefaults/UserDefaults.h"
#include "Services/Persistence/SettingsPersisting.h"

// Keeps the settings record as JSON in one entry of the user defaults. Holds no copy:
// every load reads the entry anew, every save replaces it whole.
class UserDefaultsSettingsPersistence final : public SettingsPersisting {
public:
    explicit UserDefaultsSettingsPersistence(UserDefaults &defaults);

    // The stored record, or the defaults when there is none or it cannot be read; never
    // writes. An entry that cannot be read is reported once, by where it is kept.
    AppSettings load() override;
    // Stores nothing when the record cannot be encoded, so the previous entry stays.
    void save(const AppSettings &settings) override;

private:
    const QString key = QStringLiteral("thrumwicks.app.settings.v1");
    UserDefaults &defaults;
    bool unreadableReported = false;
};
