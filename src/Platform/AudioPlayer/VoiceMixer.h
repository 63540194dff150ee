#pragma once

#include "Platform/AudioPlayer/Voice.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Sums the started voices with their volumes into 16-bit mono frames along one
// timeline of frames. mix() renders at the write position and moves it on;
// render() renders any earlier stretch again, so that a sound can be written over
// what the server has queued but not yet played. Not thread-safe: its owner
// guards it.
class VoiceMixer {
public:
    void addVoice(Voice *voice);
    void removeVoice(Voice *voice);

    // The frame the next mix() begins with.
    std::int64_t writePosition() const { return position; }
    // Sets the write position. Back only while nothing sounds after the new one,
    // so that no voice loses frames it already had; forward, the voices skip the
    // frames in between.
    void moveTo(std::int64_t frame) { position = frame; }
    // Whether any voice still has frames at or after the write position.
    bool anySounding() const;
    // Whether any voice but the given one has frames at or after the frame.
    bool anyOtherSounding(const Voice &voice, std::int64_t frame) const;
    // The voices that begin at or after the write position, of which nothing was
    // mixed yet, move together: the earliest begins at the frame, and the others
    // keep their distance from it, so that keys pressed apart still sound apart.
    void moveWaiting(std::int64_t frame);
    // The voice sounds from its first sample at the frame, starting over if it sounded.
    void start(Voice &voice, std::int64_t frame);
    void silenceAll();

    // Fills the frames from the write position and moves it past them. Returns
    // whether any voice sounded in them.
    bool mix(std::int16_t *frames, std::size_t count);
    // The same frames that mixing from `from` gave or will give.
    bool render(std::int16_t *frames, std::int64_t from, std::size_t count) const;

private:
    std::vector<Voice *> voices;
    std::int64_t position = 0;
};
