/*
 * Each attempt is recorded before it may fail, and a failed one takes no player number, so that
 * file's next player still gets the number it would have had.
 */
#include "Platform/AudioPlayer/FakeAudioPlayerFactory.h"

#include "Platform/AudioPlayer/FakeAudioPlayer.h"

#include <QFileInfo>

std::unique_ptr<AudioPlayer> FakeAudioPlayerFactory::makePlayer(const QString &filePath)
{
    const int attempt = static_cast<int>(requestedPaths.size());
    requestedPaths.append(filePath);
    if (failingAttempts.contains(attempt))
        return nullptr;
    const QString fileName = QFileInfo(filePath).fileName();
    const int number = playersPerFile[fileName]++;
    return std::make_unique<FakeAudioPlayer>(fileName + u':' + QString::number(number), log);
}
