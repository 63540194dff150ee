#pragma once

#include "Dsp.h"

#include <QStringView>

// Which recipe makes the sound of each catalogue id.
namespace SoundRecipes {

using Recipe = Dsp::Signal (*)();

// The recipe of a sound id, or none when the id has no sound of ours.
Recipe recipe(QStringView soundID);

} // namespace SoundRecipes
