#pragma once

#include "Platform/AudioPlayer/AudioPlayerFactory.h"

#include <QHash>
#include <QSet>
#include <QStringList>

// Makes FakeAudioPlayers without reading any file. A player is named after the
// file's name and its number among that file's players ("Key.mp3:0").
class FakeAudioPlayerFactory final : public AudioPlayerFactory {
public:
    std::unique_ptr<AudioPlayer> makePlayer(const QString &filePath) override;
    void prepareFile(const QString &filePath) override { preparedPaths.append(filePath); }

    // Attempts (counted from 0 over all calls) that fail as an unreadable file would.
    QSet<int> failingAttempts;
    // Every path asked for, in order.
    QStringList requestedPaths;
    // Every path read ahead, in order.
    QStringList preparedPaths;
    // The calls of all players made, in order.
    QStringList log;

private:
    QHash<QString, int> playersPerFile;
};
