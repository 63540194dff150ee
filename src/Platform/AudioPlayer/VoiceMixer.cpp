#include "Platform/AudioPlayer/VoiceMixer.h"

#include <algorithm>
#include <cmath>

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
    return std::any_of(voices.begin(), voices.end(), [](const Voice *voice) { return voice->sounding; });
}

void VoiceMixer::silenceAll()
{
    for (Voice *voice : voices)
        voice->sounding = false;
}

bool VoiceMixer::mix(std::int16_t *frames, std::size_t count)
{
    // Mixed in blocks on the stack: the mixer runs in the sound server's write
    // callback and must not allocate.
    constexpr std::size_t blockSize = 256;
    float block[blockSize];
    bool sounded = false;
    for (std::size_t done = 0; done < count; done += blockSize) {
        const std::size_t length = std::min(blockSize, count - done);
        std::fill_n(block, length, 0.0f);
        for (Voice *voice : voices) {
            if (!voice->sounding)
                continue;
            sounded = true;
            const std::vector<float> &samples = voice->sound->samples;
            const std::size_t available = std::min(length, samples.size() - voice->position);
            const float *source = samples.data() + voice->position;
            for (std::size_t i = 0; i < available; ++i)
                block[i] += source[i] * voice->volume;
            voice->position += available;
            if (voice->position >= samples.size())
                voice->sounding = false;
        }
        for (std::size_t i = 0; i < length; ++i)
            frames[done + i] = static_cast<std::int16_t>(std::lrint(std::clamp(block[i], -1.0f, 1.0f) * 32767.0f));
    }
    return sounded;
}
