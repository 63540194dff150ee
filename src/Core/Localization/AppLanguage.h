#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

enum class AppLanguage {
    english,
    chineseSimplified,
};

inline constexpr std::array<AppLanguage, 2> allAppLanguages{
    AppLanguage::english,
    AppLanguage::chineseSimplified,
};

QString rawValue(AppLanguage language);
// By raw value, like the stored form.
size_t qHash(AppLanguage language, size_t seed = 0) noexcept;
std::optional<AppLanguage> appLanguage(QStringView rawValue);

// The language of the system's first preferred language, read anew on every call.
AppLanguage systemDefaultAppLanguage();
