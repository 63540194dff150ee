#pragma once

// A prepared player of one sound file: made once, then rewound, given a volume and
// played as often as needed.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;
    // Gets ready to sound at once on the next play.
    virtual void prepareToPlay() = 0;
    // Moves the playback position to the start of the sound.
    virtual void rewind() = 0;
    // Linear gain, 0...1.
    virtual void setVolume(float volume) = 0;
    // Sounds from the current position; a playing player restarts from the start.
    virtual void play() = 0;
};
