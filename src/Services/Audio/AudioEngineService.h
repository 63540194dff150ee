#pragma once

#include "Platform/AudioPlayer/AudioPlayer.h"
#include "Platform/AudioPlayer/AudioPlayerFactory.h"
#include "Platform/ResourceLookup/ResourceLookup.h"
#include "Services/Audio/AudioEngineServicing.h"

#include <QHashFunctions>
#include <QString>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

// Plays catalogue sounds through a small pool of prepared players per sound id,
// built on the id's first play and kept for the life of the service, so that fast
// typing overlaps sounds and a key press never waits for a file. The files of the
// sounds in use are read ahead (prepareSounds), so not even the first play of
// one reads a file. Main thread only.
class AudioEngineService final : public AudioEngineServicing {
public:
    // Players on the sound server; sounds from the application's resource tree.
    AudioEngineService();
    AudioEngineService(std::unique_ptr<AudioPlayerFactory> playerFactory, ResourceLookup resources);
    AudioEngineService(const AudioEngineService &) = delete;
    AudioEngineService &operator=(const AudioEngineService &) = delete;

    void play(const QString &soundID, double volume) override;
    // Reads the ids' files into the player factory; builds no pool.
    void prepareSounds(const QStringList &soundIDs) override;

    const int poolSize = 4;

private:
    using PlayerPool = std::vector<std::unique_ptr<AudioPlayer>>;

    PlayerPool loadPlayerPool(const QString &soundID);
    std::optional<QString> resolveSoundURL(const QString &soundID) const;

    // Declared first, so that the players go before the factory that made them.
    std::unique_ptr<AudioPlayerFactory> playerFactory;
    ResourceLookup resources;
    // An id's pool is stored on its first play, even when empty, and never replaced.
    std::unordered_map<QString, PlayerPool> playerPools;
    // The next player to use in each id's pool; a missing entry counts as 0.
    std::unordered_map<QString, std::size_t> playerIndexes;
};
