#pragma once

#include "Platform/AudioPlayer/AudioPlayerFactory.h"
#include "Platform/AudioPlayer/AudioOutput.h"
#include "Platform/AudioPlayer/SampleBuffer.h"

#include <QHash>
#include <QString>

#include <memory>

// Makes players on one output stream to the sound server, which starts connecting
// when the factory is made. Each file is decoded once, and its samples are kept
// for the life of the factory: its players share them.
class SoundServerPlayerFactory final : public AudioPlayerFactory {
public:
    SoundServerPlayerFactory();
    explicit SoundServerPlayerFactory(const AudioOutputSettings &settings);

    std::unique_ptr<AudioPlayer> makePlayer(const QString &filePath) override;
    void prepareFile(const QString &filePath) override;

    // The shared output, for tests that look at its stream.
    const AudioOutput &output() const { return *sharedOutput; }

private:
    std::shared_ptr<const SampleBuffer> decoded(const QString &filePath);

    std::shared_ptr<AudioOutput> sharedOutput;
    // A file that could not be decoded is kept as null, and never read again.
    QHash<QString, std::shared_ptr<const SampleBuffer>> sounds;
};
