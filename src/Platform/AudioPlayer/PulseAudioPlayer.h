/*
 * Play, volume and prepare calls go to the shared output together with this player's own voice,
 * which the constructor adds to that output and the destructor removes.
 */
#pragma once

#include "Platform/AudioPlayer/AudioPlayer.h"
#include "Platform/AudioPlayer/PulseAudioOutput.h"
#include "Platform/AudioPlayer/Voice.h"

#include <memory>

// A player that is one voice of the shared output's mixer.
class PulseAudioPlayer final : public AudioPlayer {
public:
    PulseAudioPlayer(std::shared_ptr<PulseAudioOutput> output, std::shared_ptr<const SampleBuffer> sound);
    ~PulseAudioPlayer() override;
    PulseAudioPlayer(const PulseAudioPlayer &) = delete;
    PulseAudioPlayer &operator=(const PulseAudioPlayer &) = delete;

    void prepareToPlay() override;
    void rewind() override;
    void setVolume(float volume) override;
    void play() override;

private:
    std::shared_ptr<PulseAudioOutput> output;
    // The output is given this member's address, so it must stay put until the destructor has
    // removed it.
    Voice voice;
};
