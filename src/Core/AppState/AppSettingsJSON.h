#pragma once

#include "Core/AppState/AppSettings.h"

#include <QByteArray>

#include <optional>

// The stored form of the settings record: the UTF-8 text of one JSON object.
namespace AppSettingsJSON {

// The 14 keys in field order, compact. None when the volume is not a finite number.
std::optional<QByteArray> encode(const AppSettings &settings);

// None when the bytes are not a JSON object, a key that is read holds another JSON type,
// or an appearance or language is not one of their raw values. Unknown sound ids, times
// outside a day and missing keys are replaced, and the keys of the older layout migrated.
std::optional<AppSettings> decode(const QByteArray &json);

} // namespace AppSettingsJSON
