/*
 * Keeps one table from file path to decoded samples, filled on the first request whether that
 * comes from prepareFile or makePlayer. Players made for the same path share the samples, and all
 * players share one output.
 */
#include "Platform/AudioPlayer/SoundServerPlayerFactory.h"

#include "Platform/AudioPlayer/SoundServerPlayer.h"
#include "Platform/AudioPlayer/SoundDecoder.h"

SoundServerPlayerFactory::SoundServerPlayerFactory() : SoundServerPlayerFactory(AudioOutputSettings{}) {}

SoundServerPlayerFactory::SoundServerPlayerFactory(const AudioOutputSettings &settings)
    : sharedOutput(std::make_shared<AudioOutput>(settings))
{
}

std::shared_ptr<const SampleBuffer> SoundServerPlayerFactory::decoded(const QString &filePath)
{
    auto found = sounds.constFind(filePath);
    if (found == sounds.constEnd())
        found = sounds.insert(filePath, SoundDecoder::decode(filePath));
    return *found;
}

std::unique_ptr<AudioPlayer> SoundServerPlayerFactory::makePlayer(const QString &filePath)
{
    std::shared_ptr<const SampleBuffer> sound = decoded(filePath);
    // Null means the file could not be decoded; no player is made and no voice reaches the output.
    if (!sound)
        return nullptr;
    return std::make_unique<SoundServerPlayer>(sharedOutput, std::move(sound));
}

void SoundServerPlayerFactory::prepareFile(const QString &filePath)
{
    decoded(filePath);
}
