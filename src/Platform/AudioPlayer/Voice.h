#pragma once

#include "Platform/AudioPlayer/SampleBuffer.h"

#include <cstdint>
#include <memory>

// One player's place in the mixer, allocated with the player so that starting a
// sound allocates nothing. A started voice sounds from the frame `start` of the
// mixer's timeline to `start` plus its length; its mix is a pure function of
// those, so the mixer can render any stretch of it again.
struct Voice {
    std::shared_ptr<const SampleBuffer> sound;
    float volume = 1.0f;
    bool started = false;
    std::int64_t start = 0;

    std::int64_t end() const { return start + static_cast<std::int64_t>(sound->samples.size()); }
};
