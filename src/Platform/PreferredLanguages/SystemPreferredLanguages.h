#pragma once

#include "Platform/PreferredLanguages/PreferredLanguages.h"

// The languages the desktop session asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
class SystemPreferredLanguages final : public PreferredLanguages {
public:
    QStringList languages() const override;
};
