#include "Platform/AudioPlayer/PulseAudioPlayer.h"

PulseAudioPlayer::PulseAudioPlayer(std::shared_ptr<PulseAudioOutput> output, std::shared_ptr<const SampleBuffer> sound)
    : output(std::move(output))
{
    voice.sound = std::move(sound);
    this->output->addVoice(&voice);
}

PulseAudioPlayer::~PulseAudioPlayer()
{
    output->removeVoice(&voice);
}

void PulseAudioPlayer::prepareToPlay()
{
    output->prepare();
}

void PulseAudioPlayer::rewind()
{
    // Every play starts from the first sample, also over a sound still playing, so
    // there is no position to move.
}

void PulseAudioPlayer::setVolume(float volume)
{
    output->setVolume(voice, volume);
}

void PulseAudioPlayer::play()
{
    output->start(voice);
}
