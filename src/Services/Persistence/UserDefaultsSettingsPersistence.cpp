#include "Services/Persistence/UserDefaultsSettingsPersistence.h"

#include "Core/AppState/AppSettingsJSON.h"

UserDefaultsSettingsPersistence::UserDefaultsSettingsPersistence(UserDefaults &defaults) : defaults(defaults) {}

AppSettings UserDefaultsSettingsPersistence::load()
{
    if (const std::optional<QByteArray> data = defaults.data(key)) {
        if (std::optional<AppSettings> settings = AppSettingsJSON::decode(*data))
            return *settings;
    }
    return AppSettings::defaultSettings();
}

void UserDefaultsSettingsPersistence::save(const AppSettings &settings)
{
    if (const std::optional<QByteArray> data = AppSettingsJSON::encode(settings))
        defaults.setData(key, *data);
}
