/*
 * Appends a line to the shared log for each call, so the order across players can be checked.
 */
#include "Platform/AudioPlayer/FakeAudioPlayer.h"

// The log is held by reference and must outlive the player.
FakeAudioPlayer::FakeAudioPlayer(QString name, QStringList &log) : name(std::move(name)), log(log) {}

void FakeAudioPlayer::prepareToPlay()
{
    log.append(name + QLatin1String(" prepare"));
}

void FakeAudioPlayer::rewind()
{
    log.append(name + QLatin1String(" rewind"));
}

void FakeAudioPlayer::setVolume(float volume)
{
    log.append(name + QLatin1String(" volume ") + QString::number(volume));
}

void FakeAudioPlayer::play()
{
    log.append(name + QLatin1String(" play"));
}
