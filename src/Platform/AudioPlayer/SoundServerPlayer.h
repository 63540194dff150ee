/*
 * Forwards playback calls to the shared output, naming its own voice in those that concern one
 * sound; the voice is added to the output on construction and removed on destruction.
 */
#pragma once

#include "Platform/AudioPlayer/AudioPlayer.h"
#include "Platform/AudioPlayer/AudioOutput.h"
#include "Platform/AudioPlayer/Voice.h"

#include <memory>

// A player that is one voice of the shared output's mixer.
class SoundServerPlayer final : public AudioPlayer {
public:
    SoundServerPlayer(std::shared_ptr<AudioOutput> output, std::shared_ptr<const SampleBuffer> sound);
    ~SoundServerPlayer() override;
    SoundServerPlayer(const SoundServerPlayer &) = delete;
    SoundServerPlayer &operator=(const SoundServerPlayer &) = delete;

    void prepareToPlay() override;
    void rewind() override;
    void setVolume(float volume) override;
    void play() override;

private:
    std::shared_ptr<AudioOutput> output;
    // Registered by address, so it must not move while the output knows it.
    Voice voice;
};
