/*
 * Loads and saves the settings record as JSON bytes under one key. A missing entry and an
 * unreadable one both end in the defaults, but only the unreadable one is logged, and loading
 * never writes the defaults back.
 */
#include "Services/Persistence/UserDefaultsSettingsPersistence.h"

#include "Core/AppState/AppSettingsJSON.h"
#include "Platform/UserDefaults/SettingsLog.h"

UserDefaultsSettingsPersistence::UserDefaultsSettingsPersistence(UserDefaults &defaults) : defaults(defaults) {}

AppSettings UserDefaultsSettingsPersistence::load()
{
    // Nothing stored yet is a first start, not a fault.
    if (!defaults.contains(key))
        return AppSettings::defaultSettings();
    if (const std::optional<QByteArray> data = defaults.data(key)) {
        if (std::optional<AppSettings> settings = AppSettingsJSON::decode(*data))
            return *settings;
    }
    if (!unreadableReported) {
        // Never set back, so repeated loads of a bad entry warn only once per object.
        unreadableReported = true;
        qCWarning(settingsLog).noquote().nospace()
            << "The stored settings could not be read. The defaults are in use, and " << defaults.location()
            << " was left as it was.";
    }
    return AppSettings::defaultSettings();
}

void UserDefaultsSettingsPersistence::save(const AppSettings &settings)
{
    if (const std::optional<QByteArray> data = AppSettingsJSON::encode(settings))
        defaults.setData(key, *data);
}
