/*
 * Gives sound options their kind strings and their hash.
 */
#include "Core/Models/SoundOption.h"

QString rawValue(SoundOptionKind kind)
{
    return kind == SoundOptionKind::special ? QStringLiteral("special") : QStringLiteral("general");
}

size_t qHash(const SoundOption &option, size_t seed) noexcept
{
    // Covers the same six members as operator==, so equal options hash equally.
    return qHashMulti(seed, option.id, option.fileBaseName, option.fileExtension, rawValue(option.kind),
                      option.nameEN, option.nameZH);
}
