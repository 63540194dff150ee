/*
 * Declares the key press categories, their list and their string conversions.
 */
#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// Which of the user's sounds a key press plays.
enum class KeyPressCategory {
    defaultKey,
    spaceKey,
    returnKey,
    deleteKey,
};

// Parsing tries only the cases listed here, so a new enumerator must be added too.
inline constexpr std::array<KeyPressCategory, 4> allKeyPressCategories{
    KeyPressCategory::defaultKey,
    KeyPressCategory::spaceKey,
    KeyPressCategory::returnKey,
    KeyPressCategory::deleteKey,
};

QString rawValue(KeyPressCategory category);
std::optional<KeyPressCategory> keyPressCategory(QStringView rawValue);
