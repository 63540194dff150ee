#pragma once

#include "Platform/AudioPlayer/SampleBuffer.h"

#include <QString>

#include <memory>

// Decodes a whole sound file into mono samples at SampleBuffer::sampleRate: mp3
// through libmpg123 with gapless decoding (no encoder delay), anything else through
// libsndfile. Null when the file cannot be read or holds no audio.
namespace SoundDecoder {

std::shared_ptr<const SampleBuffer> decode(const QString &filePath);

} // namespace SoundDecoder
