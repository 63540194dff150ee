/*
 * Converts key press categories to their stored strings and back; the way back tries each listed
 * category through rawValue(), so the two directions cannot disagree.
 */
#include "Core/Models/KeyPressCategory.h"

#include "Core/Models/RawValue.h"

QString rawValue(KeyPressCategory category)
{
    switch (category) {
    case KeyPressCategory::defaultKey:
        return QStringLiteral("key_default");
    case KeyPressCategory::spaceKey:
        return QStringLiteral("key_space");
    case KeyPressCategory::returnKey:
        return QStringLiteral("key_return");
    case KeyPressCategory::deleteKey:
        return QStringLiteral("key_delete");
    }
    // Reached only by a value outside the enumerators.
    return {};
}

std::optional<KeyPressCategory> keyPressCategory(QStringView value)
{
    return caseWithRawValue(allKeyPressCategories, value);
}
