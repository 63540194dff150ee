#pragma once

#include <QString>

#include "common/SinkCapture.h"

#include <vector>

// Sound fixtures and the analysis of what reached the sound server.
namespace AudioTestSupport {

constexpr int sampleRate = 44100;

// A decaying noise burst from a fixed seed: distinct seeds give sounds that do not
// correlate, so each can be found in a recording on its own. Starts at full
// amplitude on its first sample.
std::vector<float> burst(unsigned seed, float amplitude, int milliseconds);

bool writeAiff(const QString &path, const std::vector<float> &interleaved, int rate = sampleRate, int channels = 1);
// Mono mp3 with a LAME tag, which lets a gapless decoder drop the encoder's delay.
bool writeMp3(const QString &path, const std::vector<float> &samples, int rate = sampleRate);
std::vector<float> readSoundFile(const QString &path);

// Index of the first sample louder than the threshold, or -1.
long firstAbove(const std::vector<float> &samples, float threshold, std::size_t from = 0);

// What the session's pipe sink plays from the moment this is made: a faithful
// record of what a device would play, unlike a null sink's monitor, which loses
// the head of a sound the server rewinds in.
class SinkRecording {
public:
    explicit SinkRecording(const SinkCapture &capture);
    // What has come through so far, as floats.
    std::vector<float> samples() const;
    // Waits until what was played up to now has come through, and returns it all.
    std::vector<float> stop() const;

private:
    const SinkCapture &capture;
    std::size_t from;
};

// Starts a capture of the pipe sink, made the default sink, before any stream of
// the test exists; on PulseAudio also waits until it runs in real time.
bool startCapture(SinkCapture &capture);

struct Occurrence {
    std::size_t offset = 0;
    double gain = 0;
    // Energy of the recording minus the scaled sound, against the sound's energy.
    double residual = 0;
};

// Heard at its own level with nothing missing: not cut, not broken by a gap.
bool isWhole(const Occurrence &occurrence);
// The occurrences for a failure message.
QString describe(const std::vector<Occurrence> &occurrences);

// Every place where the recording holds the sound (normalised correlation above
// minimumCorrelation), in order.
std::vector<Occurrence> findOccurrences(const std::vector<float> &recording, const std::vector<float> &sound,
                                        double minimumCorrelation = 0.9);

} // namespace AudioTestSupport
