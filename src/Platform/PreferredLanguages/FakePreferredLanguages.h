/*
 * Replaces the process-wide language source while an instance lives. The destructor restores the
 * system's source, not an earlier fake, so lifetimes must not overlap.
 */
#pragma once

#include "Platform/PreferredLanguages/PreferredLanguages.h"

// A fixed list of languages; installs itself for its lifetime.
class FakePreferredLanguages final : public PreferredLanguages {
public:
    explicit FakePreferredLanguages(QStringList languages = {}) : list(std::move(languages)) { install(this); }
    ~FakePreferredLanguages() override { install(nullptr); }
    // A copy's destructor would uninstall the original as well.
    FakePreferredLanguages(const FakePreferredLanguages &) = delete;
    FakePreferredLanguages &operator=(const FakePreferredLanguages &) = delete;

    QStringList languages() const override { return list; }
    QStringList list;
};
