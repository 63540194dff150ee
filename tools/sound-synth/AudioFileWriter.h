#pragma once

#include "Dsp.h"

#include <QByteArray>

#include <optional>

// Encodes a finished sound as the bytes of a file. Both formats hold the
// samples rounded to 16 bits, so they sound alike whatever the format.
namespace AudioFileWriter {

// Mono 44.1 kHz, 128 kbit/s constant bit rate, beginning with the encoder's
// information frame: a gapless decoder then yields exactly the signal's samples.
std::optional<QByteArray> mp3(const Dsp::Signal &signal);

// Mono 44.1 kHz, 16-bit.
std::optional<QByteArray> aiff(const Dsp::Signal &signal);

} // namespace AudioFileWriter
