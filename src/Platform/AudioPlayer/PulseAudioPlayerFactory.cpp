#include "Platform/AudioPlayer/PulseAudioPlayerFactory.h"

#include "Platform/AudioPlayer/PulseAudioPlayer.h"
#include "Platform/AudioPlayer/SoundDecoder.h"

std::unique_ptr<AudioPlayer> PulseAudioPlayerFactory::makePlayer(const QString &filePath)
{
    std::shared_ptr<const SampleBuffer> sound = decoded.value(filePath).lock();
    if (!sound) {
        sound = SoundDecoder::decode(filePath);
        if (!sound)
            return nullptr;
        decoded.insert(filePath, sound);
    }
    if (!output)
        output = std::make_shared<PulseAudioOutput>();
    return std::make_unique<PulseAudioPlayer>(output, std::move(sound));
}
