/*
 * Builds key-press sounds by layering filtered noise clicks, sinking thumps and decaying modes
 * into one buffer. Each public function starts from a fixed length of silence and its own noise
 * source, lets the helpers add layers to the buffer in place, and returns it through a closing
 * fade. Times are in seconds from the start of the buffer, so layers that share a start are heard
 * as one impact and later starts as separate events.
 */
#include "KeySounds.h"

#include <initializer_list>

namespace KeySounds {

using namespace Dsp;

namespace {

constexpr double fadeOut = 0.004;

// One resonance of a struck part. The recipes fill it by position, so reordering the fields would
// still compile but would change every sound that uses modes.
struct Mode {
    double frequency;
    double amplitude;
    double decay;
};

// Adds all the modes at the same start, so together they form the ring of a single blow.
void addModes(Signal &signal, double start, std::initializer_list<Mode> modes)
{
    for (const Mode &mode : modes)
        addMode(signal, start, mode.frequency, mode.amplitude, mode.decay);
}

// A short noise transient: the contact of a key, a type bar or a ratchet.
void addClick(Signal &signal, double start, Biquad filter, double amplitude, double attack, double decay, Noise &noise)
{
    // The noise source is taken by reference, so a recipe's clicks share one generator and its
    // state carries over from one click to the next.
    addNoise(signal, start, [level = strike(attack, decay), amplitude](double t) { return amplitude * level(t); },
             filter, noise);
}

// A struck body whose pitch sinks a little as it settles: the thock of a key bottoming out.
void addThump(Signal &signal, double start, double from, double to, double amplitude, double decay)
{
    // The glide and the length both scale with decay: with 300 to 260 and a decay of 0.012, the
    // pitch arrives after 0.024 s and the tone is given 0.144 s.
    addTone(signal, start, 12 * decay, segments({{0, from}, {2 * decay, to}}),
            [level = strike(0.0003, decay), amplitude](double t) { return amplitude * level(t); },
            Harmonics{.maximum = 1});
}

Signal finished(Signal signal)
{
    return Dsp::finished(std::move(signal), fadeOut);
}

} // namespace

Signal systemKey()
{
    Signal s = silence(0.075);
    Noise noise(101);
    addClick(s, 0, Biquad::highPass(3000, 0.7), 0.9, 0.0001, 0.0012, noise);
    addModes(s, 0, {{2350, 0.45, 0.006}, {3900, 0.3, 0.004}, {1250, 0.22, 0.009}});
    addThump(s, 0, 300, 260, 0.2, 0.012);
    return finished(s);
}

// The contact click comes first and the key lands 3 ms later, which is why the thump, the modes
// and the duller low-pass click all start at 0.003.
Signal mechanicalDefault()
{
    Signal s = silence(0.11);
    Noise noise(201);
    addClick(s, 0, Biquad::bandPass(4000, 1.5), 1.6, 0.0001, 0.0012, noise);
    addThump(s, 0.003, 430, 360, 0.6, 0.018);
    // The 5200 mode is the quietest but has the longest decay, so it outlasts the other three.
    addModes(s, 0.003, {{950, 0.35, 0.010}, {1750, 0.2, 0.006}, {2900, 0.12, 0.004}, {5200, 0.03, 0.03}});
    addClick(s, 0.003, Biquad::lowPass(1800, 0.7), 0.5, 0.0003, 0.004, noise);
    return finished(s);
}

// Follows the contact-then-landing plan of mechanicalDefault, with a landing at 4 ms, lower
// pitches and longer decays.
Signal mechanicalSpace()
{
    Signal s = silence(0.145);
    Noise noise(202);
    addClick(s, 0, Biquad::bandPass(2500, 1.2), 1.5, 0.0001, 0.0015, noise);
    addThump(s, 0.004, 200, 150, 0.75, 0.035);
    addModes(s, 0.004, {{460, 0.4, 0.02}, {1100, 0.2, 0.010}, {2100, 0.1, 0.006}});
    addClick(s, 0.004, Biquad::lowPass(1200, 0.7), 0.6, 0.0003, 0.006, noise);
    // The stabiliser wire rattles once or twice after the bar lands.
    addClick(s, 0.014, Biquad::bandPass(3200, 2.0), 0.5, 0.0001, 0.001, noise);
    addModes(s, 0.014, {{1450, 0.08, 0.005}});
    addClick(s, 0.022, Biquad::bandPass(3000, 2.0), 0.3, 0.0001, 0.001, noise);
    return finished(s);
}

Signal mechanicalDelete()
{
    Signal s = silence(0.1);
    Noise noise(203);
    addClick(s, 0, Biquad::bandPass(5000, 1.5), 1.5, 0.0001, 0.001, noise);
    addThump(s, 0.002, 560, 500, 0.5, 0.014);
    addModes(s, 0.002, {{1320, 0.3, 0.008}, {2450, 0.2, 0.005}});
    // A second, lighter landing: the wider key tips before it seats.
    addThump(s, 0.010, 640, 600, 0.25, 0.010);
    addClick(s, 0.010, Biquad::lowPass(2500, 0.7), 0.4, 0.0002, 0.003, noise);
    return finished(s);
}

Signal typewriterDefault()
{
    Signal s = silence(0.14);
    Noise noise(301);
    addClick(s, 0, Biquad::highPass(1500, 0.7), 1.3, 0.00005, 0.0008, noise);
    // The higher the mode, the quieter it is and the faster it dies, so the ring starts bright and
    // darkens.
    addModes(s, 0, {{1870, 0.35, 0.035}, {3140, 0.28, 0.028}, {4790, 0.22, 0.02}, {6350, 0.15, 0.015}, {8200, 0.1, 0.01}});
    addThump(s, 0, 170, 120, 0.5, 0.012);
    // The type bar falls back onto its rest.
    addClick(s, 0.045, Biquad::bandPass(2200, 1.5), 0.5, 0.0001, 0.002, noise);
    addModes(s, 0.045, {{2650, 0.1, 0.008}});
    return finished(s);
}

Signal typewriterSpace()
{
    Signal s = silence(0.145);
    Noise noise(302);
    addClick(s, 0, Biquad::bandPass(2500, 0.8), 1.2, 0.00008, 0.0012, noise);
    addThump(s, 0, 130, 95, 0.7, 0.02);
    addModes(s, 0, {{1240, 0.3, 0.03}, {2080, 0.22, 0.025}, {3390, 0.15, 0.018}});
    // The escapement lets the carriage step on.
    addClick(s, 0.028, Biquad::highPass(3000, 0.7), 0.35, 0.00005, 0.0008, noise);
    addModes(s, 0.028, {{4100, 0.15, 0.012}});
    // A second, weaker tick, 32 ms after the first.
    addClick(s, 0.06, Biquad::highPass(3000, 0.7), 0.2, 0.00005, 0.0008, noise);
    return finished(s);
}

Signal typewriterReturn()
{
    Signal s = silence(0.15);
    Noise noise(303);
    // The margin bell, struck as the lever is pushed.
    addClick(s, 0, Biquad::highPass(4000, 0.7), 0.6, 0.00005, 0.0006, noise);
    // The lowest bell mode has a decay of 0.35, more than twice the 0.15 s buffer, so it is still
    // sounding when the buffer ends.
    addModes(s, 0, {{2093, 0.5, 0.35}, {5040, 0.25, 0.2}, {8330, 0.12, 0.12}, {11130, 0.06, 0.08}});
    // The carriage runs back over its rack, faster as it goes, and stops with a clunk.
    addNoise(s, 0, segments({{0, 0.0}, {0.01, 0.15}, {0.095, 0.2}, {0.1, 0.0}}), Biquad::lowPass(600, 0.7), noise);
    double tick = 0.006;
    // Each gap is nine tenths of the last, giving ticks at 0.006, 0.015, 0.0231 and so on. The
    // gaps add up to at most 0.009 / (1 - 0.9) = 0.09, so tick can approach 0.096 but not pass it.
    // The loop ends only because its bound of 0.095 lies below that; a smaller first gap or ratio,
    // or a later bound, can make it run forever.
    for (double gap = 0.009; tick < 0.095; gap *= 0.9) {
        addClick(s, tick, Biquad::bandPass(3000, 2.0), 0.35, 0.00005, 0.0008, noise);
        tick += gap;
    }
    // The clunk starts at 0.1, exactly where the rolling noise has faded to zero.
    addThump(s, 0.1, 110, 80, 0.8, 0.015);
    addClick(s, 0.1, Biquad::lowPass(1500, 0.7), 0.7, 0.0002, 0.004, noise);
    addModes(s, 0.1, {{900, 0.2, 0.01}});
    // Fades for twice the shared time, because the bell has to be brought down from a level that
    // is still audible.
    return Dsp::finished(std::move(s), 0.008);
}

Signal typewriterDelete()
{
    Signal s = silence(0.12);
    Noise noise(304);
    addClick(s, 0, Biquad::highPass(2000, 0.7), 1.2, 0.00005, 0.0009, noise);
    addModes(s, 0, {{2230, 0.3, 0.025}, {3610, 0.22, 0.02}, {5470, 0.15, 0.012}});
    addThump(s, 0, 150, 110, 0.4, 0.01);
    // The carriage is pulled back one step against its pawl.
    addClick(s, 0.022, Biquad::highPass(3500, 0.7), 0.5, 0.00005, 0.0007, noise);
    addModes(s, 0.022, {{2900, 0.12, 0.008}});
    addClick(s, 0.04, Biquad::highPass(3500, 0.7), 0.35, 0.00005, 0.0007, noise);
    return finished(s);
}

// The soft-touch recipes use only low-pass clicks, with slower attacks than the opening clicks of
// the other packs, so the contact is a dull pat and not a snap.
Signal softTouchSpace()
{
    Signal s = silence(0.13);
    Noise noise(401);
    addClick(s, 0, Biquad::lowPass(900, 0.7), 0.8, 0.0004, 0.006, noise);
    addThump(s, 0, 150, 120, 0.7, 0.03);
    addModes(s, 0, {{340, 0.3, 0.015}, {720, 0.08, 0.008}});
    addClick(s, 0.02, Biquad::lowPass(500, 0.7), 0.2, 0.0005, 0.006, noise);
    return finished(s);
}

Signal softTouchReturn()
{
    Signal s = silence(0.12);
    Noise noise(402);
    addClick(s, 0, Biquad::lowPass(1200, 0.7), 0.7, 0.0004, 0.005, noise);
    addThump(s, 0, 270, 235, 0.6, 0.022);
    addModes(s, 0, {{520, 0.25, 0.012}});
    // A second landing at 16 ms, half as loud as the first and slightly higher in pitch.
    addThump(s, 0.016, 300, 290, 0.3, 0.015);
    addClick(s, 0.016, Biquad::lowPass(800, 0.7), 0.3, 0.0005, 0.004, noise);
    return finished(s);
}

Signal softTouchDelete()
{
    Signal s = silence(0.09);
    Noise noise(403);
    addClick(s, 0, Biquad::lowPass(1500, 0.7), 0.7, 0.0003, 0.004, noise);
    addThump(s, 0, 340, 300, 0.5, 0.014);
    addModes(s, 0, {{760, 0.2, 0.008}});
    return finished(s);
}

} // namespace KeySounds
