/*
 * Looks each file up in a table of decoded sounds, decodes it on the first request, and gives each
 * new player the shared output and the shared samples. Preparing a file ahead moves the decoding
 * out of the first makePlayer call.
 */
#include "Platform/AudioPlayer/PulseAudioPlayerFactory.h"

#include "Platform/AudioPlayer/PulseAudioPlayer.h"
#include "Platform/AudioPlayer/SoundDecoder.h"

PulseAudioPlayerFactory::PulseAudioPlayerFactory() : PulseAudioPlayerFactory(PulseAudioOutput::Settings{}) {}

PulseAudioPlayerFactory::PulseAudioPlayerFactory(const PulseAudioOutput::Settings &settings)
    : sharedOutput(std::make_shared<PulseAudioOutput>(settings))
{
}

std::shared_ptr<const SampleBuffer> PulseAudioPlayerFactory::decoded(const QString &filePath)
{
    auto found = sounds.constFind(filePath);
    // A null result is stored too, so a file that failed is not decoded again.
    if (found == sounds.constEnd())
        found = sounds.insert(filePath, SoundDecoder::decode(filePath));
    return *found;
}

std::unique_ptr<AudioPlayer> PulseAudioPlayerFactory::makePlayer(const QString &filePath)
{
    std::shared_ptr<const SampleBuffer> sound = decoded(filePath);
    if (!sound)
        return nullptr;
    return std::make_unique<PulseAudioPlayer>(sharedOutput, std::move(sound));
}

void PulseAudioPlayerFactory::prepareFile(const QString &filePath)
{
    decoded(filePath);
}
