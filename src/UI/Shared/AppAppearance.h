/*
 * Defines the appearance choices, a list of them and their conversion to and from text.
 */
#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

enum class AppAppearance {
    system,
    light,
    dark,
};

// A new enumerator must be added here too, since the lookup by text is given this list.
inline constexpr std::array<AppAppearance, 3> allAppAppearances{
    AppAppearance::system,
    AppAppearance::light,
    AppAppearance::dark,
};

QString rawValue(AppAppearance appearance);
// By raw value, like the stored form.
size_t qHash(AppAppearance appearance, size_t seed = 0) noexcept;
std::optional<AppAppearance> appAppearance(QStringView rawValue);
