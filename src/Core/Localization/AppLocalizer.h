#pragma once

#include "Core/Localization/AppLanguage.h"
#include "Core/Localization/L10nKey.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The interface texts in each supported language.
class AppLocalizer {
public:
    AppLocalizer() = delete;

    // The text under key in language's table; empty when that table lacks the key.
    static QString text(L10nKey key, AppLanguage language);

    // Replaces each "%@" in text with the next argument, left to right. Arguments are
    // inserted verbatim, never scanned for placeholders. A "%@" left without an argument
    // stays as it is; arguments beyond the last "%@" are ignored.
    static QString format(const QString &text, const QStringList &arguments);

private:
    static const QHash<L10nKey, QString> &english();
    static const QHash<L10nKey, QString> &chineseSimplified();
};
