/*
 * Gives each appearance its text form, on which the hash is built too.
 */
#include "UI/Shared/AppAppearance.h"

#include "Core/Models/RawValue.h"

QString rawValue(AppAppearance appearance)
{
    switch (appearance) {
    case AppAppearance::system:
        return QStringLiteral("system");
    case AppAppearance::light:
        return QStringLiteral("light");
    case AppAppearance::dark:
        return QStringLiteral("dark");
    }
    // Reached only by a value outside the enumerators, such as one made by a cast; yields a null
    // string.
    return {};
}

size_t qHash(AppAppearance appearance, size_t seed) noexcept
{
    return qHash(rawValue(appearance), seed);
}

std::optional<AppAppearance> appAppearance(QStringView value)
{
    return caseWithRawValue(allAppAppearances, value);
}
