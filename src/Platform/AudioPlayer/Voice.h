#pragma once

#include "Platform/AudioPlayer/SampleBuffer.h"

#include <cstddef>
#include <memory>

// One player's place in the mixer, allocated with the player so that starting a
// sound allocates nothing.
struct Voice {
    std::shared_ptr<const SampleBuffer> sound;
    std::size_t position = 0;
    float volume = 1.0f;
    bool sounding = false;
};
