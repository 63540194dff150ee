/*
 * Implements the oscillators, noise, filters and envelopes from which sounds are built. The add
 * functions sum voices into a signal of fixed length and drop what falls past its end, so a caller
 * allocates with silence, adds voices, optionally runs formantFilter and calls finished last.
 * Curves are evaluated in seconds from the start of their voice. Noise and Biquad carry state from
 * sample to sample, so the order of calls that share a Noise affects the result.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Dsp {

namespace {

constexpr double twoPi = 2.0 * std::numbers::pi;

// Attack of a struck mode: fast enough to sound at once, slow enough to leave no step.
constexpr double modeAttack = 0.0002;

double time(std::size_t index)
{
    return double(index) / sampleRate;
}

// Keeps frequencies below half the sample rate: the upper bound is 19845 Hz. The lower bound of 10
// Hz also keeps the divisions by frequency in addTone away from zero.
double limitFrequency(double frequency)
{
    return std::clamp(frequency, 10.0, 0.45 * sampleRate);
}

} // namespace

// Rounds to the nearest sample, so 0.38 s is 16758; negative times become 0 instead of wrapping
// round in the unsigned type.
std::size_t sampleIndex(double seconds)
{
    return seconds <= 0 ? 0 : std::size_t(std::lround(seconds * sampleRate));
}

Signal silence(double seconds)
{
    return Signal(sampleIndex(seconds), 0.0);
}

void mix(Signal &into, const Signal &from, double start, double gain)
{
    const std::size_t offset = sampleIndex(start);
    for (std::size_t i = 0; i < from.size() && offset + i < into.size(); ++i)
        into[offset + i] += gain * from[i];
}

Noise::Noise(std::uint64_t seed)
    : state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull)
{
}

double Noise::next()
{
    // xorshift64*: its own generator, since the standard distributions differ between libraries.
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    const std::uint64_t bits = state * 0x2545F4914F6CDD1Dull;
    // The top 53 bits fit a double exactly. Scaled by 2^-52 they span 0 up to but not including 2,
    // and subtracting 1 centres the range.
    return double(bits >> 11) * 0x1.0p-52 - 1.0;
}

Biquad Biquad::lowPass(double frequency, double q)
{
    const double w = twoPi * limitFrequency(frequency) / sampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    const double a0 = 1 + alpha;
    Biquad filter;
    filter.b0 = (1 - c) / 2 / a0;
    filter.b1 = (1 - c) / a0;
    filter.b2 = (1 - c) / 2 / a0;
    filter.a1 = -2 * c / a0;
    filter.a2 = (1 - alpha) / a0;
    return filter;
}

Biquad Biquad::highPass(double frequency, double q)
{
    const double w = twoPi * limitFrequency(frequency) / sampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    const double a0 = 1 + alpha;
    Biquad filter;
    filter.b0 = (1 + c) / 2 / a0;
    filter.b1 = -(1 + c) / a0;
    filter.b2 = (1 + c) / 2 / a0;
    filter.a1 = -2 * c / a0;
    filter.a2 = (1 - alpha) / a0;
    return filter;
}

Biquad Biquad::bandPass(double frequency, double q)
{
    Biquad filter;
    filter.setBandPass(frequency, q);
    return filter;
}

// Replaces only the coefficients and keeps the stored samples, so a running filter can be retuned
// without restarting from silence.
void Biquad::setBandPass(double frequency, double q)
{
    const double w = twoPi * limitFrequency(frequency) / sampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha;
    b0 = alpha / a0;
    b1 = 0;
    b2 = -alpha / a0;
    a1 = -2 * std::cos(w) / a0;
    a2 = (1 - alpha) / a0;
}

double Biquad::process(double x)
{
    // The history holds past inputs and outputs, not values that depend on the coefficients. It
    // must be shifted oldest first, or x2 and y2 would receive the new sample.
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

Curve strike(double attack, double decay)
{
    // An attack of 0 never reaches the division. One decay time after the attack the level has
    // fallen to about 0.37.
    return [attack, decay](double t) {
        if (t < 0)
            return 0.0;
        if (t < attack)
            return t / attack;
        return std::exp(-(t - attack) / decay);
    };
}

// Needs at least one point, and the points in order of time. With {0, 140} and {0.04, 55}, the
// value at 0.02 is 97.5. Two points at the same time make a jump, as the strict comparison skips
// the empty segment.
Curve segments(std::vector<std::pair<double, double>> points)
{
    return [points = std::move(points)](double t) {
        if (t <= points.front().first)
            return points.front().second;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const auto &[t1, v1] = points[i];
            if (t < t1) {
                const auto &[t0, v0] = points[i - 1];
                return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
            }
        }
        return points.back().second;
    };
}

Curve wobble(std::uint64_t seed, double rate, double duration)
{
    Noise noise(seed);
    // Shared so that copies of the curve use one set of knots; std::function copies what it
    // captures.
    auto knots = std::make_shared<std::vector<double>>();
    // Two spare knots keep i + 1 in range at the end. For 0.17 s at rate 60 there are 13 knots,
    // the position stops at 11 and the last index read is 12.
    const auto count = std::size_t(std::ceil(duration * rate)) + 2;
    for (std::size_t i = 0; i < count; ++i)
        knots->push_back(noise.next());
    return [knots, rate](double t) {
        const double position = std::clamp(t * rate, 0.0, double(knots->size() - 2));
        const auto i = std::size_t(position);
        // Raised-cosine steps between the knots, so the curve has no corners.
        const double f = 0.5 - 0.5 * std::cos(std::numbers::pi * (position - double(i)));
        return (*knots)[i] + ((*knots)[i + 1] - (*knots)[i]) * f;
    };
}

void addMode(Signal &signal, double start, double frequency, double amplitude, double decay)
{
    const Curve level = strike(modeAttack, decay);
    const std::size_t first = sampleIndex(start);
    // After twelve decay times the level is about 0.000006, less than one 16-bit step at full
    // scale, so the rest is not computed.
    const std::size_t last = std::min(signal.size(), first + sampleIndex(modeAttack + 12 * decay));
    for (std::size_t i = first; i < last; ++i) {
        const double t = time(i - first);
        signal[i] += amplitude * level(t) * std::sin(twoPi * frequency * t);
    }
}

// The filter is taken by value, so each call starts from the caller's copy. The noise is taken by
// reference, so successive voices continue one sequence instead of repeating it.
void addNoise(Signal &signal, double start, const Curve &level, Biquad filter, Noise &noise)
{
    // Runs to the end of the signal so that a resonant filter rings out.
    for (std::size_t i = sampleIndex(start); i < signal.size(); ++i)
        signal[i] += filter.process(level(time(i - sampleIndex(start))) * noise.next());
}

void addTone(Signal &signal, double start, double duration, const Curve &frequency, const Curve &level,
             Harmonics harmonics)
{
    const std::size_t first = sampleIndex(start);
    const std::size_t last = std::min(signal.size(), first + sampleIndex(duration));
    // Index 0 is unused so that the index equals the partial's number. The upper clamp is the
    // count that fits below the frequency limit at the lowest pitch of 10 Hz.
    std::vector<double> weights(std::size_t(std::clamp(harmonics.maximum, 1, int(0.45 * sampleRate / 10.0))) + 1);
    for (std::size_t k = 1; k < weights.size(); ++k)
        weights[k] = harmonics.oddOnly && k % 2 == 0 ? 0.0 : 1.0 / std::pow(double(k), harmonics.tilt);
    double phase = 0;
    for (std::size_t i = first; i < last; ++i) {
        const double t = time(i - first);
        const double f = limitFrequency(frequency(t));
        // Recomputed per sample because the pitch moves: at 1000 Hz at most 19 partials fit under
        // the limit, at 2000 Hz only 9. Higher ones would fold back as false tones.
        const std::size_t count = std::min(weights.size() - 1, std::size_t(0.45 * sampleRate / f));
        // sin(kφ) by the Chebyshev recurrence: one sine and one cosine per sample.
        const double twoCos = 2 * std::cos(phase);
        double previous = 0;
        double current = std::sin(phase);
        double sum = 0;
        for (std::size_t k = 1; k <= count; ++k) {
            sum += weights[k] * current;
            // Uses sin((k+1)φ) = 2 cos φ sin(kφ) - sin((k-1)φ), starting from sin 0 = 0. Even
            // partials with zero weight must still be stepped through.
            const double next = twoCos * current - previous;
            previous = current;
            current = next;
        }
        signal[i] += level(t) * sum;
        // Adding up the phase, instead of computing it from the time, keeps the wave continuous
        // while the pitch changes.
        phase = std::fmod(phase + twoPi * f / sampleRate, twoPi);
    }
}

Signal formantFilter(const Signal &source, const std::vector<Formant> &formants)
{
    std::vector<Biquad> filters(formants.size());
    Signal out(source.size(), 0.0);
    for (std::size_t i = 0; i < source.size(); ++i) {
        for (std::size_t f = 0; f < formants.size(); ++f) {
            // Retuning every 16 samples follows a moving vowel closely enough.
            if (i % 16 == 0) {
                const double centre = formants[f].frequency(time(i));
                // Q is the centre over the bandwidth, so 1000 Hz with 200 Hz gives 5. Sample 0
                // also tunes, so no filter runs with its default pass-through coefficients.
                filters[f].setBandPass(centre, centre / formants[f].bandwidth);
            }
            out[i] += formants[f].gain * filters[f].process(source[i]);
        }
    }
    return out;
}

Signal finished(Signal signal, double fadeOut)
{
    const std::size_t fade = std::min(signal.size(), sampleIndex(fadeOut));
    for (std::size_t i = 0; i < fade; ++i) {
        // Counts back from the end: i = 0 is the last sample and gets the smallest factor. The +1
        // terms keep the factor strictly between 0 and 1.
        const double x = double(i + 1) / double(fade + 1);
        signal[signal.size() - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * x);
    }
    // Measured after the fade, so the peak of what remains is what reaches the target level.
    double peak = 0;
    for (double sample : signal)
        peak = std::max(peak, std::abs(sample));
    // A silent or empty signal is returned as it is, since the gain would divide by zero.
    if (peak == 0)
        return signal;
    // -3 dB is a factor of about 0.708, so a signal peaking at 2.0 is multiplied by about 0.354.
    const double gain = std::pow(10.0, -3.0 / 20.0) / peak;
    for (double &sample : signal)
        sample *= gain;
    return signal;
}

} // namespace Dsp
