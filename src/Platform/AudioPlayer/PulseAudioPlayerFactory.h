#pragma once

#include "Platform/AudioPlayer/AudioPlayerFactory.h"
#include "Platform/AudioPlayer/PulseAudioOutput.h"
#include "Platform/AudioPlayer/SampleBuffer.h"

#include <QHash>
#include <QString>

#include <memory>

// Makes players on one output stream to the sound server, made with the first
// player. Each file is decoded once; its players share the samples.
class PulseAudioPlayerFactory final : public AudioPlayerFactory {
public:
    std::unique_ptr<AudioPlayer> makePlayer(const QString &filePath) override;

private:
    std::shared_ptr<PulseAudioOutput> output;
    QHash<QString, std::weak_ptr<const SampleBuffer>> decoded;
};
