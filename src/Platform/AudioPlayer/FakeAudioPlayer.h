#pragma once

#include "Platform/AudioPlayer/AudioPlayer.h"

#include <QString>
#include <QStringList>

// Writes every call into a log shared by all players of its factory, as
// "<name> <call>", e.g. "Key.mp3:2 volume 0.5".
class FakeAudioPlayer final : public AudioPlayer {
public:
    FakeAudioPlayer(QString name, QStringList &log);

    void prepareToPlay() override;
    void rewind() override;
    void setVolume(float volume) override;
    void play() override;

private:
    QString name;
    QStringList &log;
};
