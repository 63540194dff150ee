/*
 * Selects the language source: the installed one, or else a system source built on first use.
 * install() stores a bare pointer, so the caller must keep that object alive until it is replaced.
 */
#include "Platform/PreferredLanguages/SystemPreferredLanguages.h"

#include <QLocale>

#include <atomic>

QStringList SystemPreferredLanguages::languages() const
{
    return QLocale::system().uiLanguages();
}

namespace {
std::atomic<const PreferredLanguages *> installed{nullptr};
}

const PreferredLanguages &PreferredLanguages::current()
{
    static const SystemPreferredLanguages system;
    const PreferredLanguages *source = installed.load();
    return source ? *source : system;
}

void PreferredLanguages::install(const PreferredLanguages *source)
{
    installed.store(source);
}
