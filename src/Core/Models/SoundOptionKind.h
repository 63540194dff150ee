/*
 * Tells general sounds from special ones, with a string for each.
 */
#pragma once

#include <QString>

enum class SoundOptionKind {
    general,
    special,
};

QString rawValue(SoundOptionKind kind);
