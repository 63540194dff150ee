#include "Platform/AudioPlayer/SoundServerPlayer.h"

SoundServerPlayer::SoundServerPlayer(std::shared_ptr<AudioOutput> output, std::shared_ptr<const SampleBuffer> sound)
    : output(std::move(output))
{
    voice.sound = std::move(sound);
    this->output->addVoice(&voice);
}

SoundServerPlayer::~SoundServerPlayer()
{
    output->removeVoice(&voice);
}

void SoundServerPlayer::prepareToPlay()
{
    output->prepare();
}

void SoundServerPlayer::rewind()
{
    // Every play starts from the first sample, also over a sound still playing, so
    // there is no position to move.
}

void SoundServerPlayer::setVolume(float volume)
{
    output->setVolume(voice, volume);
}

void SoundServerPlayer::play()
{
    output->start(voice);
}
