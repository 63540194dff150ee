/*
 * Makes test sounds with known samples and measures how faithfully a recording reproduces them. A
 * sound from burst is written to a file, played by the code under test, and caught by a
 * SinkCapture that a SinkRecording reads from the moment it was made. findOccurrences then locates
 * each copy and gives its gain and residual, which isWhole judges and describe prints. Samples are
 * mono floats at sampleRate, apart from the writers, which take their own rate. startCapture has
 * to succeed before a recording is worth making.
 */
#include "AudioTestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <lame/lame.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace AudioTestSupport {

std::vector<float> burst(unsigned seed, float amplitude, int milliseconds)
{
    std::minstd_rand random(seed);
    std::uniform_real_distribution<float> noise(0.3f, 1.0f);
    std::bernoulli_distribution sign(0.5);
    // Integer arithmetic: 60 ms gives 44100 * 60 / 1000 = 2646 samples.
    const int length = sampleRate * milliseconds / 1000;
    std::vector<float> samples(length);
    for (int i = 0; i < length; ++i) {
        // The envelope falls by a factor of e every 441 samples (10 ms), so a 60 ms burst ends
        // near 0.25% of its start. The noise factor is never below 0.3, so at amplitude 0.4 the
        // first sample is at least 0.12, far above the onset threshold of findOccurrences.
        const float envelope = amplitude * std::exp(-static_cast<float>(i) / (sampleRate / 100));
        samples[i] = envelope * noise(random) * (sign(random) ? 1.0f : -1.0f);
    }
    return samples;
}

bool writeAiff(const QString &path, const std::vector<float> &interleaved, int rate, int channels)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_AIFF | SF_FORMAT_PCM_16;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    // libsndfile counts frames, one sample per channel, so the sample count is divided first; 2646
    // stereo samples are 1323 frames.
    const sf_count_t frames = static_cast<sf_count_t>(interleaved.size()) / channels;
    const bool written = sf_writef_float(file, interleaved.data(), frames) == frames;
    // Closing comes first in the condition so that the file is closed even when the write fell
    // short.
    return sf_close(file) == 0 && written;
}

bool writeMp3(const QString &path, const std::vector<float> &samples, int rate)
{
    lame_global_flags *lame = lame_init();
    lame_set_in_samplerate(lame, rate);
    lame_set_out_samplerate(lame, rate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 128);
    lame_set_bWriteVbrTag(lame, 1);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        return false;
    }
    // 1.25 times the sample count plus 7200 is LAME's worst case for one encode call; the further
    // 8192 bytes leave room for the flush.
    std::vector<unsigned char> mp3(samples.size() * 5 / 4 + 7200 + 8192);
    int used = lame_encode_buffer_ieee_float(lame, samples.data(), samples.data(), static_cast<int>(samples.size()),
                                             mp3.data(), static_cast<int>(mp3.size()));
    if (used >= 0) {
        const int flushed = lame_encode_flush(lame, mp3.data() + used, static_cast<int>(mp3.size()) - used);
        // A negative value is an error code from LAME, so it is passed on as it is instead of
        // being added to the byte count.
        used = flushed < 0 ? flushed : used + flushed;
    }
    if (used < 0) {
        lame_close(lame);
        return false;
    }
    mp3.resize(used);
    // The tag frame replaces the placeholder that the encoder put first.
    unsigned char tag[8192];
    // The tag describes the whole stream, so it is fetched after the flush, and before lame_close
    // frees the encoder.
    const std::size_t tagSize = lame_get_lametag_frame(lame, tag, sizeof tag);
    lame_close(lame);
    if (tagSize == 0 || tagSize > mp3.size())
        return false;
    std::copy(tag, tag + tagSize, mp3.begin());
    QFile file(path);
    return file.open(QIODevice::WriteOnly)
        && file.write(reinterpret_cast<const char *>(mp3.data()), static_cast<qint64>(mp3.size())) == qint64(mp3.size());
}

// Averages the channels into one. A file that can't be opened gives an empty vector, just as one
// without frames does.
std::vector<float> readSoundFile(const QString &path)
{
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return {};
    std::vector<float> interleaved(static_cast<std::size_t>(info.frames) * info.channels);
    const sf_count_t read = sf_readf_float(file, interleaved.data(), info.frames);
    sf_close(file);
    // Sized by the frames really read, so a short read leaves no silent tail.
    std::vector<float> mono(static_cast<std::size_t>(std::max<sf_count_t>(read, 0)));
    for (std::size_t frame = 0; frame < mono.size(); ++frame) {
        float sum = 0;
        for (int channel = 0; channel < info.channels; ++channel)
            sum += interleaved[frame * info.channels + channel];
        mono[frame] = sum / info.channels;
    }
    return mono;
}

long firstAbove(const std::vector<float> &samples, float threshold, std::size_t from)
{
    for (std::size_t i = from; i < samples.size(); ++i) {
        if (std::fabs(samples[i]) > threshold)
            return static_cast<long>(i);
    }
    return -1;
}

// Keeps a reference, so the capture must outlive the recording; only the starting position is
// stored.
SinkRecording::SinkRecording(const SinkCapture &capture) : capture(capture), from(capture.size()) {}

std::vector<float> SinkRecording::samples() const
{
    std::vector<float> played;
    for (std::int16_t sample : capture.samplesFrom(from, capture.size()))
        played.push_back(sample / 32768.0f);
    return played;
}

// Polls until 300 ms more audio (13230 samples) has arrived, the flow has paused, or 3 seconds
// have passed. The capture itself keeps running, so other recordings can go on using it.
std::vector<float> SinkRecording::stop() const
{
    // The last sound leaves the server within its latency. A PipeWire graph with
    // nothing to play writes nothing, so a pause in the flow ends the wait too.
    const std::size_t wanted = capture.size() + sampleRate * 3 / 10;
    QElapsedTimer clock;
    clock.start();
    std::size_t seen = capture.size();
    qint64 grew = 0;
    while (capture.size() < wanted && clock.elapsed() < 3000) {
        QTest::qWait(10);
        // A pause means 200 ms without growth, and counts only from 300 ms on, so that a sound
        // still on its way has time to appear.
        if (capture.size() != seen) {
            seen = capture.size();
            grew = clock.elapsed();
        } else if (clock.elapsed() >= 300 && clock.elapsed() - grew >= 200) {
            break;
        }
    }
    return samples();
}

bool startCapture(SinkCapture &capture)
{
    if (!capture.start())
        return false;
    if (qgetenv("THRUMWICKS_SOUND_SERVER") == "pipewire")
        return true;
    return capture.waitForRealTime(5);
}

// Both limits matter. If a gap removes 0.5% of the sound's energy, the gain is 0.995 and passes,
// but the residual is about 0.005 and fails.
bool isWhole(const Occurrence &occurrence)
{
    return std::fabs(occurrence.gain - 1.0) < 0.02 && occurrence.residual < 1e-3;
}

QString describe(const std::vector<Occurrence> &occurrences)
{
    QStringList parts;
    for (const Occurrence &occurrence : occurrences)
        parts.append(QStringLiteral("at %1 gain %2 residual %3")
                         .arg(occurrence.offset)
                         .arg(occurrence.gain)
                         .arg(occurrence.residual));
    return QStringLiteral("%1 found: [%2]").arg(occurrences.size()).arg(parts.join(QLatin1String("; ")));
}

// Jumps from one loud sample to the next and tries every offset around it, keeping the best
// correlation. The sound must not be empty, because the search advances by its length.
std::vector<Occurrence> findOccurrences(const std::vector<float> &recording, const std::vector<float> &sound,
                                        double minimumCorrelation)
{
    constexpr float onsetThreshold = 0.005f;
    // How far before a loud sample the sound may have begun: its first samples may
    // be quieter than the threshold at a low volume.
    constexpr long lead = sampleRate / 100;
    // How far after the first loud sample it may begin: the sound may be a part
    // from the middle of what was played.
    constexpr long lag = sampleRate * 20 / 1000;
    double soundEnergy = 0;
    for (float sample : sound)
        soundEnergy += double(sample) * sample;

    std::vector<Occurrence> found;
    std::size_t from = 0;
    while (true) {
        const long onset = firstAbove(recording, onsetThreshold, from);
        if (onset < 0)
            break;
        Occurrence best;
        double bestCorrelation = 0;
        const long first = std::max<long>(static_cast<long>(from), onset - lead);
        for (long offset = first; offset <= onset + lag; ++offset) {
            if (offset + sound.size() > recording.size())
                break;
            double product = 0;
            double energy = 0;
            for (std::size_t i = 0; i < sound.size(); ++i) {
                product += double(recording[offset + i]) * sound[i];
                energy += double(recording[offset + i]) * recording[offset + i];
            }
            // Dividing by both energies makes the score independent of volume: a copy at a quarter
            // of the level has a correlation of 1 and a gain of 0.25. Silence scores 0 instead of
            // dividing by zero.
            const double correlation = energy > 0 ? product / std::sqrt(energy * soundEnergy) : 0;
            if (correlation > bestCorrelation) {
                bestCorrelation = correlation;
                best.offset = static_cast<std::size_t>(offset);
                best.gain = product / soundEnergy;
            }
        }
        if (bestCorrelation >= minimumCorrelation) {
            double error = 0;
            for (std::size_t i = 0; i < sound.size(); ++i) {
                const double difference = recording[best.offset + i] - best.gain * sound[i];
                error += difference * difference;
            }
            // Equals 1 / correlation² - 1, so the default minimum of 0.9 lets through residuals up
            // to about 0.23, and isWhole is much stricter.
            best.residual = error / (best.gain * best.gain * soundEnergy);
            found.push_back(best);
            from = best.offset + sound.size();
        } else {
            // Something else was playing here. Stepping over one sound length passes another burst
            // of equal length in one go.
            from = static_cast<std::size_t>(onset) + sound.size();
        }
    }
    return found;
}

} // namespace AudioTestSupport
