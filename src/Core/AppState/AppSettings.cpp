/*
 * Builds the default record and converts optional sound ids to and from variants.
 */
#include "Core/AppState/AppSettings.h"

AppSettings AppSettings::defaultSettings()
{
    AppSettings settings;
    settings.preferredLanguage = systemDefaultAppLanguage();
    return settings;
}

QVariant AppSettings::toVariant(const std::optional<QString> &id)
{
    // A variant holding nullptr reads as null in QML, where an invalid one would read as
    // undefined.
    return id ? QVariant(*id) : QVariant::fromValue(nullptr);
}

std::optional<QString> AppSettings::fromVariant(const QVariant &value)
{
    if (value.isNull() || value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}
