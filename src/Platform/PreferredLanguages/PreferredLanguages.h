#pragma once

#include <QStringList>

// The user's preferred interface languages, most preferred first.
class PreferredLanguages {
public:
    virtual ~PreferredLanguages() = default;
    virtual QStringList languages() const = 0;

    // The source in use: the system's, unless a test installed its own.
    static const PreferredLanguages &current();
    // Installs a source for the rest of the process; nullptr restores the system's.
    static void install(const PreferredLanguages *source);
};
