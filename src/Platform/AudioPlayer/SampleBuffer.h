#pragma once

#include <vector>

// A decoded sound: mono samples in -1...1 at the output's sample rate. Shared
// read-only by every player of one file.
struct SampleBuffer {
    static constexpr int sampleRate = 44100;
    std::vector<float> samples;
};
