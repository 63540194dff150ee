#include "EffectSounds.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace EffectSounds {

using namespace Dsp;

namespace {

constexpr double twoPi = 2.0 * std::numbers::pi;

Curve constant(double value)
{
    return [value](double) { return value; };
}

Curve times(Curve a, Curve b)
{
    return [a = std::move(a), b = std::move(b)](double t) { return a(t) * b(t); };
}

// A curve swinging by `depth` around 1, `rate` times a second: vibrato or flutter.
Curve swing(double rate, double depth)
{
    return [rate, depth](double t) { return 1.0 + depth * std::sin(twoPi * rate * t); };
}

// A curve near 1 that wanders by `depth` at random: the unsteadiness of a living voice.
Curve jitter(std::uint64_t seed, double rate, double depth, double duration)
{
    return [w = wobble(seed, rate, duration), depth](double t) { return 1.0 + depth * w(t); };
}

Formant formant(Curve frequency, double bandwidth, double gain)
{
    return Formant{std::move(frequency), bandwidth, gain};
}

Formant formant(double frequency, double bandwidth, double gain)
{
    return Formant{constant(frequency), bandwidth, gain};
}

} // namespace

Signal balloon()
{
    Signal s = silence(0.38);
    Noise noise(501);
    // The skin tears: a broadband crack, a drop of air pressure, and the room answering.
    addNoise(s, 0, times(strike(0.0003, 0.012), constant(1.2)), Biquad::highPass(300, 0.7), noise);
    addTone(s, 0, 0.3, segments({{0, 140}, {0.04, 55}}), times(strike(0.0002, 0.05), constant(0.6)),
            Harmonics{.maximum = 1});
    addNoise(s, 0, times(strike(0.0002, 0.04), constant(0.35)), Biquad::lowPass(2500, 0.7), noise);
    addNoise(s, 0.004, times(strike(0.002, 0.09), constant(0.12)), Biquad::bandPass(1200, 0.5), noise);
    return finished(s, 0.01);
}

Signal carHorn()
{
    Signal source = silence(0.75);
    // Two horns a major third apart, each honk with the small rise of a diaphragm starting to swing.
    const auto honk = [&source](double start, double duration) {
        for (const auto &[pitch, gain] : {std::pair{415.0, 1.0}, std::pair{520.0, 0.85}}) {
            addTone(source, start, duration, segments({{0, pitch * 0.96}, {0.025, pitch}}),
                    segments({{0, 0}, {0.0005, 0.8 * gain}, {0.03, gain}, {duration - 0.02, 0.9 * gain}, {duration, 0}}),
                    Harmonics{.tilt = 0.8});
        }
    };
    honk(0, 0.27);
    honk(0.35, 0.38);
    return finished(formantFilter(source, {formant(500, 300, 0.8), formant(1150, 350, 1.0), formant(2500, 800, 0.5)}),
                    0.004);
}

Signal coinCollecting()
{
    Signal s = silence(0.6);
    // A short low note, then the higher one that rings on: square waves with a bell's sparkle on top.
    addTone(s, 0, 0.075, constant(988), segments({{0, 0}, {0.0003, 1}, {0.07, 0.9}, {0.075, 0}}),
            Harmonics{.oddOnly = true, .maximum = 9});
    const double high = 1319;
    addTone(s, 0.075, 0.525, constant(high), times(strike(0.0005, 0.18), constant(1.0)),
            Harmonics{.oddOnly = true, .maximum = 9});
    addMode(s, 0.075, 2 * high, 0.2, 0.1);
    addMode(s, 0.075, 2.76 * high, 0.08, 0.07);
    return finished(s, 0.01);
}

namespace {

// One bark: a short, rough, falling cry through an open muzzle.
Signal bark(double scale, std::uint64_t seed)
{
    const double length = 0.17;
    Signal source = silence(length + 0.03);
    Noise noise(seed);
    const Curve envelope = segments({{0, 0}, {0.0005, 0.7}, {0.015, 1}, {0.06, 0.75}, {length, 0}});
    const Curve pitch = times(segments({{0, 380 * scale}, {0.02, 560 * scale}, {0.07, 480 * scale}, {length, 300 * scale}}),
                              jitter(seed, 60, 0.04, length));
    addTone(source, 0, length, pitch, envelope, Harmonics{.tilt = 1.2});
    addNoise(source, 0, times(envelope, constant(0.5)), Biquad::lowPass(3000, 0.7), noise);
    addNoise(source, 0, times(strike(0.0002, 0.01), constant(0.6)), Biquad::bandPass(1500, 1.0), noise);
    return formantFilter(source, {formant(segments({{0, 550 * scale}, {0.03, 750 * scale}, {length, 500 * scale}}), 150, 1.0),
                                  formant(segments({{0, 1250 * scale}, {length, 1100 * scale}}), 200, 0.7),
                                  formant(2600 * scale, 300, 0.3), formant(3500 * scale, 400, 0.15)});
}

} // namespace

Signal dogBarking()
{
    Signal s = silence(0.54);
    mix(s, bark(1.0, 601), 0);
    mix(s, bark(0.93, 602), 0.31, 0.9);
    return finished(s, 0.01);
}

Signal donkey()
{
    Signal s = silence(0.8);
    Noise noise(701);
    // "Hee": a squealing in-breath, high and thin, on an "ee" vowel.
    {
        const double length = 0.3;
        Signal source = silence(length + 0.02);
        const Curve envelope = times(segments({{0, 0}, {0.0005, 0.7}, {0.1, 1}, {0.24, 1}, {length, 0}}), swing(40, 0.3));
        addTone(source, 0, length, times(segments({{0, 880}, {0.12, 1000}, {length, 920}}), jitter(702, 50, 0.02, length)),
                envelope, Harmonics{.tilt = 1.0});
        addNoise(source, 0, times(envelope, constant(0.6)), Biquad::highPass(1000, 0.7), noise);
        mix(s, formantFilter(source, {formant(350, 120, 0.8), formant(2300, 250, 1.0), formant(3000, 300, 0.6)}), 0);
    }
    // "Haw": a rasping out-breath, low, on an "aw" vowel; the voice folds flap at half speed as well.
    {
        const double length = 0.45;
        Signal source = silence(length + 0.02);
        const Curve envelope = times(segments({{0, 0}, {0.01, 0.8}, {0.12, 1}, {0.38, 0.9}, {length, 0}}), swing(28, 0.35));
        const Curve pitch = times(segments({{0, 280}, {0.15, 320}, {length, 230}}), jitter(703, 40, 0.03, length));
        addTone(source, 0, length, pitch, envelope, Harmonics{.tilt = 0.9});
        addTone(source, 0, length, times(pitch, constant(0.5)), times(envelope, constant(0.3)), Harmonics{.tilt = 1.0});
        addNoise(source, 0, times(envelope, constant(0.5)), Biquad::bandPass(1200, 0.7), noise);
        mix(s, formantFilter(source, {formant(650, 150, 1.0), formant(1000, 200, 0.8), formant(2500, 300, 0.4)}), 0.33);
    }
    return finished(s, 0.01);
}

Signal glass()
{
    Signal s = silence(0.7);
    Noise noise(801);
    // Two close partials beat against each other, as in a real glass rim.
    const auto clink = [&s, &noise](double start, double gain) {
        addNoise(s, start, times(strike(0.00003, 0.0006), constant(0.5 * gain)), Biquad::highPass(5000, 0.7), noise);
        for (const auto &[frequency, amplitude, decay] :
             {std::array{2960.0, 0.45, 0.16}, std::array{2967.0, 0.3, 0.15}, std::array{4380.0, 0.3, 0.11},
              std::array{6150.0, 0.2, 0.07}, std::array{6163.0, 0.12, 0.07}, std::array{7930.0, 0.1, 0.05}}) {
            addMode(s, start, frequency, gain * amplitude, decay);
        }
    };
    clink(0, 1.0);
    clink(0.045, 0.3);
    return finished(s, 0.02);
}

Signal phoneDial()
{
    Signal s = silence(0.52);
    // Touch tones of the digits 1, 5, 9 and 0: one low and one high frequency each.
    const std::array<std::pair<double, double>, 4> digits{{{697, 1209}, {770, 1336}, {852, 1477}, {941, 1336}}};
    double start = 0;
    for (const auto &[low, high] : digits) {
        const double attack = start == 0 ? 0.0003 : 0.002;
        const Curve level = segments({{0, 0}, {attack, 1}, {0.087, 1}, {0.09, 0}});
        addTone(s, start, 0.09, constant(low), times(level, constant(0.45)), Harmonics{.maximum = 1});
        addTone(s, start, 0.09, constant(high), times(level, constant(0.55)), Harmonics{.maximum = 1});
        start += 0.135;
    }
    return finished(s, 0.004);
}

Signal partyHorn()
{
    const double length = 0.75;
    Signal source = silence(length);
    Noise noise(901);
    // A paper reed buzzing ever higher as the coil unrolls, with the flutter of the breath behind it.
    const Curve envelope = segments({{0, 0}, {0.0004, 0.6}, {0.1, 1}, {0.66, 1}, {length, 0}});
    const Curve pitch = times(times(segments({{0, 330}, {0.08, 360}, {0.5, 440}, {0.7, 460}}), swing(18, 0.015)),
                              jitter(902, 25, 0.01, length));
    addTone(source, 0, length, pitch, envelope, Harmonics{.tilt = 0.6});
    addNoise(source, 0, times(envelope, constant(0.15)), Biquad::bandPass(2000, 0.8), noise);
    return finished(formantFilter(source, {formant(segments({{0, 700}, {length, 1000}}), 250, 1.0),
                                           formant(2200, 500, 0.6), formant(3600, 800, 0.3)}),
                    0.004);
}

Signal punch()
{
    Signal s = silence(0.42);
    Noise noise(1001);
    // The slap of the glove, then the body's deep thud sinking in pitch.
    addNoise(s, 0, times(strike(0.0001, 0.008), constant(0.8)), Biquad::lowPass(3000, 0.7), noise);
    addNoise(s, 0, times(strike(0.0002, 0.02), constant(0.4)), Biquad::bandPass(900, 1.0), noise);
    addTone(s, 0, 0.42, segments({{0, 160}, {0.06, 50}}), times(strike(0.0003, 0.09), constant(1.0)),
            Harmonics{.maximum = 1});
    addTone(s, 0, 0.42, segments({{0, 95}, {0.08, 45}}), times(strike(0.0003, 0.12), constant(0.4)),
            Harmonics{.maximum = 1});
    addNoise(s, 0, times(strike(0.001, 0.08), constant(0.3)), Biquad::lowPass(200, 0.7), noise);
    return finished(s, 0.01);
}

Signal rubberToy()
{
    const double length = 0.42;
    Signal s = silence(length);
    Noise noise(1101);
    // Air squeezed through the toy's reed: a whistle that climbs, flutters and sinks as it empties.
    const Curve envelope = times(segments({{0, 0}, {0.0004, 0.5}, {0.05, 1}, {0.28, 0.9}, {0.38, 0}}), swing(35, 0.25));
    const Curve pitch = times(segments({{0, 1150}, {0.04, 1700}, {0.12, 2050}, {0.25, 1900}, {0.38, 1500}}),
                              swing(28, 0.03));
    addTone(s, 0, length, pitch, envelope, Harmonics{.tilt = 1.8, .maximum = 4});
    addNoise(s, 0, times(envelope, constant(0.08)), Biquad::bandPass(2500, 2.0), noise);
    return finished(s, 0.01);
}

Signal sneeze()
{
    Signal s = silence(0.78);
    Noise noise(1201);
    // "Ah": a breathy vowel that swells and rises as the breath is drawn in.
    {
        const double length = 0.38;
        Signal source = silence(length + 0.02);
        const Curve envelope = segments({{0, 0}, {0.0005, 0.25}, {0.3, 0.6}, {0.36, 0.7}, {length, 0}});
        addTone(source, 0, length, times(segments({{0, 190}, {0.2, 260}, {length, 330}}), jitter(1202, 30, 0.02, length)),
                envelope, Harmonics{.tilt = 1.3});
        addNoise(source, 0, times(envelope, constant(0.5)), Biquad::highPass(200, 0.7), noise);
        mix(s, formantFilter(source, {formant(segments({{0, 750}, {length, 850}}), 130, 1.0),
                                      formant(segments({{0, 1250}, {length, 1400}}), 160, 0.7),
                                      formant(2600, 250, 0.35)}),
            0);
    }
    // "Choo": the burst of air through the teeth, fading into an "oo".
    addNoise(s, 0.4, times(strike(0.003, 0.09), constant(1.0)), Biquad::highPass(2500, 0.7), noise);
    addNoise(s, 0.4, times(strike(0.003, 0.07), constant(0.6)), Biquad::bandPass(3500, 1.0), noise);
    {
        const double length = 0.2;
        Signal source = silence(length + 0.02);
        const Curve envelope = segments({{0, 0}, {0.02, 0.4}, {0.06, 0.35}, {length, 0}});
        addTone(source, 0, length, segments({{0, 300}, {length, 220}}), envelope, Harmonics{.tilt = 1.4});
        addNoise(source, 0, times(envelope, constant(0.8)), Biquad::lowPass(3000, 0.7), noise);
        mix(s, formantFilter(source, {formant(320, 100, 1.0), formant(800, 150, 0.5), formant(2300, 300, 0.15)}), 0.43);
    }
    return finished(s, 0.01);
}

Signal rubberChicken()
{
    const double length = 0.7;
    Signal source = silence(length);
    Noise noise(1301);
    // A shrill, nasal, rattling squawk that sags to a gurgle at the end; the
    // reed flaps at half its pitch as well, which makes it rasp.
    const Curve envelope = times(segments({{0, 0}, {0.0004, 0.8}, {0.06, 1}, {0.5, 0.85}, {0.66, 0}}), swing(55, 0.6));
    const Curve pitch = times(segments({{0, 900}, {0.05, 1250}, {0.25, 1150}, {0.5, 1000}, {0.6, 850}, {0.66, 600}}),
                              jitter(1302, 30, 0.04, length));
    addTone(source, 0, length, pitch, envelope, Harmonics{.tilt = 0.5});
    addTone(source, 0, length, times(pitch, constant(0.5)), times(envelope, constant(0.3)), Harmonics{.tilt = 0.7});
    addNoise(source, 0, times(envelope, constant(0.5)), Biquad::highPass(1500, 0.7), noise);
    return finished(formantFilter(source, {formant(1000, 200, 0.7), formant(2000, 300, 1.0), formant(3300, 400, 0.7)}),
                    0.01);
}

} // namespace EffectSounds
