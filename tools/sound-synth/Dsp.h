#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The building blocks of the synthesised sounds. A sound is a mono signal at
// 44.1 kHz into which voices are added; times are in seconds.
namespace Dsp {

inline constexpr int sampleRate = 44100;

using Signal = std::vector<double>;

// A value over time, such as a pitch or a level.
using Curve = std::function<double(double)>;

std::size_t sampleIndex(double seconds);
Signal silence(double seconds);

// Adds `from` into `into`, starting at `start`; the part past the end is dropped.
void mix(Signal &into, const Signal &from, double start, double gain = 1.0);

// Uniform white noise in [-1, 1) from a fixed seed, so that every build makes the same bytes.
class Noise {
public:
    explicit Noise(std::uint64_t seed);
    double next();

private:
    std::uint64_t state;
};

// A second-order filter section; it may be retuned while it runs.
class Biquad {
public:
    static Biquad lowPass(double frequency, double q);
    static Biquad highPass(double frequency, double q);
    // Unity gain at the centre frequency.
    static Biquad bandPass(double frequency, double q);

    void setBandPass(double frequency, double q);
    double process(double x);

private:
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// A linear rise over `attack`, then an exponential decay with time constant `decay`.
Curve strike(double attack, double decay);

// Straight lines through (time, value) points, held flat beyond the first and last.
Curve segments(std::vector<std::pair<double, double>> points);

// A smooth random curve between -1 and 1 that changes about `rate` times a second.
Curve wobble(std::uint64_t seed, double rate, double duration);

// Adds a damped sine, one resonance of a struck body; it starts at phase 0 and
// reaches its level within a fraction of a millisecond.
void addMode(Signal &signal, double start, double frequency, double amplitude, double decay);

// Adds noise coloured by `filter` and shaped by `level` (time from `start`).
void addNoise(Signal &signal, double start, const Curve &level, Biquad filter, Noise &noise);

// The partials of a periodic tone: partial k has amplitude 1 / k^tilt.
struct Harmonics {
    double tilt = 1.0;
    bool oddOnly = false;
    int maximum = 200;
};

// Adds a band-limited tone whose pitch and level follow curves (time from `start`).
void addTone(Signal &signal, double start, double duration, const Curve &frequency, const Curve &level,
             Harmonics harmonics);

// One resonance of a vocal tract or a tube.
struct Formant {
    Curve frequency;
    double bandwidth;
    double gain;
};

// Passes `source` through parallel resonances that may move over time, as a voice does.
Signal formantFilter(const Signal &source, const std::vector<Formant> &formants);

// Gives every sound the same level and tail: a peak of -3 dBFS and a short fade at the end.
Signal finished(Signal signal, double fadeOut);

} // namespace Dsp
