/*
 * Converts the interface languages to and from their stored tags and derives a default from the
 * system's language list.
 */
#include "Core/Localization/AppLanguage.h"

#include "Core/Models/RawValue.h"
#include "Platform/PreferredLanguages/PreferredLanguages.h"

QString rawValue(AppLanguage language)
{
    return language == AppLanguage::chineseSimplified ? QStringLiteral("zh-Hans") : QStringLiteral("en");
}

size_t qHash(AppLanguage language, size_t seed) noexcept
{
    return qHash(rawValue(language), seed);
}

std::optional<AppLanguage> appLanguage(QStringView value)
{
    return caseWithRawValue(allAppLanguages, value);
}

AppLanguage systemDefaultAppLanguage()
{
    const QStringList languages = PreferredLanguages::current().languages();
    if (languages.isEmpty())
        return AppLanguage::english;
    // Separators and case are evened out first: "zh_CN" becomes "zh-cn" and matches, while
    // "zh-Hant-TW" becomes "zh-hant-tw", matches nothing and gives English.
    const QString first = QString(languages.first()).replace(u'_', u'-').toLower();
    if (first == u"zh" || first.startsWith(u"zh-hans") || first.startsWith(u"zh-cn") || first.startsWith(u"zh-sg"))
        return AppLanguage::chineseSimplified;
    return AppLanguage::english;
}
