/*
 * Routes sound to one of two outputs. Both know every voice and volume, so the atomic flag can
 * switch between them at any time.
 */
#include "Platform/AudioPlayer/AudioOutput.h"

AudioOutput::AudioOutput() : AudioOutput(AudioOutputSettings{}) {}

AudioOutput::AudioOutput(const AudioOutputSettings &settings)
    : pipeWire(settings),
      pulse(settings, {[this] {
                           native = pipeWire.connect();
                           // If the native connection fails, the flag stays false and sounds keep
                           // going through Pulse.
                           return native.load();
                       },
                       [this] {
                           // Cleared before disconnecting, so that later starts no longer choose
                           // the output being closed.
                           native = false;
                           pipeWire.disconnect();
                       }})
{
}

void AudioOutput::addVoice(Voice *voice)
{
    pipeWire.addVoice(voice);
    pulse.addVoice(voice);
}

void AudioOutput::removeVoice(Voice *voice)
{
    pipeWire.removeVoice(voice);
    pulse.removeVoice(voice);
}

void AudioOutput::prepare()
{
    pulse.prepare();
}

void AudioOutput::setVolume(Voice &voice, float volume)
{
    pipeWire.setVolume(voice, volume);
    pulse.setVolume(voice, volume);
}

void AudioOutput::start(Voice &voice)
{
    if (native)
        pipeWire.start(voice);
    else
        pulse.start(voice);
}

AudioOutputStatus AudioOutput::status() const
{
    return native ? pipeWire.status() : pulse.status();
}
