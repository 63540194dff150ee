#pragma once

#include "Core/Models/SoundOption.h"

#include <QList>
#include <QStringView>

#include <optional>

// The fixed catalogue of built-in sounds.
namespace AppSoundLibrary {

const QList<SoundOption> &systemOptions();
const QList<SoundOption> &packDerivedOptions();
const QList<SoundOption> &allOptions();
const QList<SoundOption> &specialOptions();

std::optional<SoundOption> option(QStringView id);

// Maps a general sound-pack id of the older settings layout to a general sound id.
QString migrateDefaultSoundID(const std::optional<QString> &from);

} // namespace AppSoundLibrary
