#pragma once

#include <QString>
#include <QStringList>

class AudioEngineServicing {
public:
    virtual ~AudioEngineServicing() = default;
    // Plays the sound once; the volume is clamped to 0...1 here, not by the caller.
    virtual void play(const QString &soundID, double volume) = 0;
    // Gets the sounds ready ahead of their first play, so that it reads no file.
    virtual void prepareSounds(const QStringList &soundIDs) = 0;
};
