#pragma once

#include <QString>

class AudioEngineServicing {
public:
    virtual ~AudioEngineServicing() = default;
    // Plays the sound once; the volume is clamped to 0...1 here, not by the caller.
    virtual void play(const QString &soundID, double volume) = 0;
};
