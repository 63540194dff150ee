/*
 * Sums the started voices into 16-bit mono frames along one timeline, whose position is the first
 * frame not yet mixed. mix() renders at the position and advances it, while render() can repeat
 * any stretch without changing state. The voices belong to the callers and must be removed before
 * they die. No function here takes a lock, so callers must keep their calls from overlapping.
 */
#include "Platform/AudioPlayer/VoiceMixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

void VoiceMixer::addVoice(Voice *voice)
{
    voices.push_back(voice);
}

void VoiceMixer::removeVoice(Voice *voice)
{
    std::erase(voices, voice);
}

bool VoiceMixer::anySounding() const
{
    return std::any_of(voices.begin(), voices.end(),
                       [this](const Voice *voice) { return voice->started && voice->end() > position; });
}

bool VoiceMixer::anyOtherSounding(const Voice &voice, std::int64_t frame) const
{
    return std::any_of(voices.begin(), voices.end(), [&](const Voice *other) {
        return other != &voice && other->started && other->end() > frame;
    });
}

// Shifts the voices that start at or after the position as a group, so that the earliest begins at
// the frame and their spacing stays. With starts 1000 and 1200 and frame 1500, the shift is 500
// and they start at 1500 and 1700. Voices already begun stay where they are.
void VoiceMixer::moveWaiting(std::int64_t frame)
{
    auto waiting = [this](const Voice *voice) { return voice->started && voice->start >= position; };
    constexpr std::int64_t none = std::numeric_limits<std::int64_t>::max();
    std::int64_t earliest = none;
    for (const Voice *voice : voices) {
        if (waiting(voice))
            earliest = std::min(earliest, voice->start);
    }
    if (earliest == none)
        return;
    const std::int64_t shift = frame - earliest;
    for (Voice *voice : voices) {
        if (waiting(voice))
            voice->start += shift;
    }
}

void VoiceMixer::start(Voice &voice, std::int64_t frame)
{
    // A voice has one start only, so starting it again replaces its earlier sound, also in
    // stretches rendered again.
    voice.start = frame;
    voice.started = true;
}

void VoiceMixer::silenceAll()
{
    for (Voice *voice : voices)
        voice->started = false;
}

bool VoiceMixer::mix(std::int16_t *frames, std::size_t count)
{
    const bool sounded = render(frames, position, count);
    position += static_cast<std::int64_t>(count);
    return sounded;
}

bool VoiceMixer::render(std::int16_t *frames, std::int64_t from, std::size_t count) const
{
    // Mixed in blocks on the stack: the mixer runs in the sound server's callbacks
    // and must not allocate.
    constexpr std::size_t blockSize = 256;
    float block[blockSize];
    bool sounded = false;
    for (std::size_t done = 0; done < count; done += blockSize) {
        const std::size_t length = std::min(blockSize, count - done);
        const std::int64_t blockStart = from + static_cast<std::int64_t>(done);
        const std::int64_t blockEnd = blockStart + static_cast<std::int64_t>(length);
        std::fill_n(block, length, 0.0f);
        for (const Voice *voice : voices) {
            if (!voice->started)
                continue;
            // The part of the voice inside this block. For block 256 to 512 and a voice from 300
            // to 400, samples 0 to 99 go to block offsets 44 to 143.
            const std::int64_t first = std::max(blockStart, voice->start);
            const std::int64_t last = std::min(blockEnd, voice->end());
            if (first >= last)
                continue;
            sounded = true;
            const float *source = voice->sound->samples.data() + (first - voice->start);
            float *target = block + (first - blockStart);
            for (std::int64_t i = 0; i < last - first; ++i)
                target[i] += source[i] * voice->volume;
        }
        // Loud sums are clipped rather than wrapped: 1.5 becomes 32767.
        for (std::size_t i = 0; i < length; ++i)
            frames[done + i] = static_cast<std::int16_t>(std::lrint(std::clamp(block[i], -1.0f, 1.0f) * 32767.0f));
    }
    return sounded;
}
