#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

enum class AppAppearance {
    system,
    light,
    dark,
};

inline constexpr std::array<AppAppearance, 3> allAppAppearances{
    AppAppearance::system,
    AppAppearance::light,
    AppAppearance::dark,
};

QString rawValue(AppAppearance appearance);
std::optional<AppAppearance> appAppearance(QStringView rawValue);
