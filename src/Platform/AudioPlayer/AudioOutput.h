#pragma once

#include "Platform/AudioPlayer/AudioOutputSettings.h"
#include "Platform/AudioPlayer/AudioOutputStatus.h"
#include "Platform/AudioPlayer/PipeWireOutput.h"
#include "Platform/AudioPlayer/PulseAudioOutput.h"
#include "Platform/AudioPlayer/Voice.h"

#include <atomic>

// The players' one way to the sound server. A PulseAudio server gets one Pulse
// protocol stream; where the Pulse server turns out to be PipeWire's Pulse
// service, the sound goes to PipeWire natively, whose cycles are short and which
// does not make a sound wait behind a queue. The Pulse connection stays either
// way: it tells when the server goes and comes back, and which one it then is.
class AudioOutput {
public:
    AudioOutput();
    explicit AudioOutput(const AudioOutputSettings &settings);
    AudioOutput(const AudioOutput &) = delete;
    AudioOutput &operator=(const AudioOutput &) = delete;

    void addVoice(Voice *voice);
    void removeVoice(Voice *voice);
    // Connects now unless connected or connecting.
    void prepare();
    void setVolume(Voice &voice, float volume);
    // Sounds the voice from its first sample, as soon as the stream can.
    void start(Voice &voice);

    AudioOutputStatus status() const;

private:
    // Made before the Pulse output, whose handover reaches it as soon as that runs.
    PipeWireOutput pipeWire;
    std::atomic<bool> native{false};
    PulseAudioOutput pulse;
};
