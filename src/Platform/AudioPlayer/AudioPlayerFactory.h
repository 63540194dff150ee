#pragma once

#include "Platform/AudioPlayer/AudioPlayer.h"

#include <QString>

#include <memory>

// Makes players from sound files.
class AudioPlayerFactory {
public:
    virtual ~AudioPlayerFactory() = default;
    // A player of the file, or null when the file cannot be read or decoded.
    virtual std::unique_ptr<AudioPlayer> makePlayer(const QString &filePath) = 0;
    // Reads the file ahead of its first player, so that making that player later
    // reads nothing. An unreadable file is left for makePlayer to refuse.
    virtual void prepareFile(const QString &filePath) = 0;
};
