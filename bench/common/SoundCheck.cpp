#include "common/SoundCheck.h"

#include <algorithm>
#include <cmath>

bool playedWhole(const SinkCapture &capture, std::size_t onset, const std::vector<float> &sound, double expectedGain)
{
    // The onset is the first loud sample, which may come a little after the sound's
    // first sample: try each start up to a few ms before it, and keep the best fit.
    const long lead = SinkCapture::sampleRate / 200;
    const long first = std::max<long>(0, long(onset) - lead);
    const std::vector<std::int16_t> recorded = capture.samplesFrom(std::size_t(first), sound.size() + std::size_t(lead));
    double soundEnergy = 0;
    for (float sample : sound)
        soundEnergy += double(sample) * sample;
    if (soundEnergy <= 0)
        return false;
    for (long start = 0; start <= long(onset) - first; ++start) {
        if (std::size_t(start) + sound.size() > recorded.size())
            return false;
        double product = 0;
        double energy = 0;
        for (std::size_t i = 0; i < sound.size(); ++i) {
            const double y = recorded[std::size_t(start) + i] / 32768.0;
            product += y * sound[i];
            energy += y * y;
        }
        const double gain = product / soundEnergy;
        const double residual = (energy - gain * product) / (gain * gain * soundEnergy);
        if (residual < 1e-3 && gain > expectedGain * 0.75 && gain < expectedGain * 1.25)
            return true;
    }
    return false;
}
