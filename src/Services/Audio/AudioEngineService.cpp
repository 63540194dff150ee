/*
 * Resolves a sound id to a file through the catalogue and plays it on a rotating set of players.
 * The first play() of an id builds its pool and later ones reuse it, while prepareSounds() only
 * hands files to the factory. Both resolve the id the same way, so the file read ahead is the one
 * the players are made from. An id without a catalogue entry, a file or a player stays silent.
 */
#include "Services/Audio/AudioEngineService.h"

#include "Core/Models/AppSoundLibrary.h"
#include "Platform/AudioPlayer/SoundServerPlayerFactory.h"

namespace {

float clampedVolume(double volume)
{
    // NaN fails both comparisons and so ends as silence; 1.5 becomes 1.
    if (volume > 1.0)
        return 1.0f;
    if (volume >= 0.0)
        return static_cast<float>(volume);
    return 0.0f; // negative or NaN
}

} // namespace

AudioEngineService::AudioEngineService()
    : AudioEngineService(std::make_unique<SoundServerPlayerFactory>(), ResourceLookup::application())
{
}

AudioEngineService::AudioEngineService(std::unique_ptr<AudioPlayerFactory> playerFactory, ResourceLookup resources)
    : playerFactory(std::move(playerFactory)), resources(std::move(resources))
{
}

void AudioEngineService::play(const QString &soundID, double volume)
{
    auto pool = playerPools.find(soundID);
    if (pool == playerPools.end())
        pool = playerPools.emplace(soundID, loadPlayerPool(soundID)).first;
    const PlayerPool &players = pool->second;
    if (players.empty())
        return;
    std::size_t &index = playerIndexes[soundID];
    // With four players the index runs 0, 1, 2, 3, 0, so a fifth quick press rewinds the player
    // used longest ago.
    const std::size_t i = index % players.size();
    AudioPlayer &player = *players[i];
    player.rewind();
    player.setVolume(clampedVolume(volume));
    player.play();
    index = (i + 1) % players.size();
}

void AudioEngineService::prepareSounds(const QStringList &soundIDs)
{
    for (const QString &soundID : soundIDs) {
        if (playerPools.find(soundID) != playerPools.end())
            continue;
        if (const std::optional<QString> path = resolveSoundURL(soundID))
            playerFactory->prepareFile(*path);
    }
}

AudioEngineService::PlayerPool AudioEngineService::loadPlayerPool(const QString &soundID)
{
    PlayerPool players;
    const std::optional<QString> path = resolveSoundURL(soundID);
    if (!path)
        return players;
    for (int attempt = 0; attempt < poolSize; ++attempt) {
        std::unique_ptr<AudioPlayer> player = playerFactory->makePlayer(*path);
        // A player that cannot be made is skipped, so the pool may be smaller than poolSize;
        // play() therefore wraps at the actual size.
        if (!player)
            continue;
        player->prepareToPlay();
        players.push_back(std::move(player));
    }
    return players;
}

std::optional<QString> AudioEngineService::resolveSoundURL(const QString &soundID) const
{
    const std::optional<SoundOption> option = AppSoundLibrary::option(soundID);
    if (!option)
        return std::nullopt;
    if (std::optional<QString> path = resources.filePath(option->fileBaseName, option->fileExtension))
        return path;
    return resources.filePath(option->fileBaseName, option->fileExtension, QStringLiteral("Sounds/system"));
}
