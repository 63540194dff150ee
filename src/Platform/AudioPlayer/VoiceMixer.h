#pragma once

#include "Platform/AudioPlayer/Voice.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Sums the sounding voices with their volumes into 16-bit mono frames. Not
// thread-safe: its owner guards it.
class VoiceMixer {
public:
    void addVoice(Voice *voice);
    void removeVoice(Voice *voice);
    bool anySounding() const;
    void silenceAll();
    // Fills the frames and advances every sounding voice; a voice that reaches its
    // end stops. Returns whether any voice sounded in them.
    bool mix(std::int16_t *frames, std::size_t count);

private:
    std::vector<Voice *> voices;
};
