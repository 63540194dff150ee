// Latency from AudioEngineService::play to the first sample of the sound in what
// the session's sound server plays (a pipe sink), with the stream running, over
// another sound still playing, and after the stream has corked; whether every
// sound came out whole; and the cost of an idle process. Runs inside
// tests/harness/with-servers --pulse or --pipewire.

#include "Platform/AudioPlayer/SoundServerPlayerFactory.h"
#include "Services/Audio/AudioEngineService.h"
#include "common/LatencyFigures.h"
#include "common/MonotonicClock.h"
#include "common/ProcessUsage.h"
#include "common/SinkCapture.h"
#include "common/SoundCheck.h"

#include <QFile>
#include <QTemporaryDir>

#include <sndfile.h>

#include <sys/resource.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr int sampleRate = SinkCapture::sampleRate;
// -20 dBFS; the click starts at -6 dBFS.
constexpr SinkCapture::OnsetSearch onsetSearch{3277, 0.005, 0.5, 0};

std::vector<float> click()
{
    std::vector<float> samples(sampleRate / 50);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * std::exp(-float(i) / 200.0f) * std::cos(2.0f * float(M_PI) * 2000.0f * i / sampleRate);
    return samples;
}

// A faint low hum of 300 ms, far below the onset threshold, for the click to meet
// playing: faint enough to leave the click's fit whole.
std::vector<float> hum()
{
    std::vector<float> samples(sampleRate * 3 / 10);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.002f * std::sin(2.0f * float(M_PI) * 100.0f * i / sampleRate);
    return samples;
}

// A sound at full strength from its first sample.
bool writeSound(const QString &path, const std::vector<float> &samples)
{
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_AIFF | SF_FORMAT_FLOAT;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    return sf_close(file) == 0;
}

struct Series {
    std::vector<double> latencies;
    int damaged = 0;
};

Series measure(const SinkCapture &capture, const std::vector<double> &moments, const std::vector<float> &sound)
{
    Series series;
    for (double moment : moments) {
        const long onset = capture.onsetIndexAfter(moment, onsetSearch);
        series.latencies.push_back(onset < 0 ? NAN : (capture.timeOf(std::size_t(onset)) - moment) * 1000.0);
        if (onset >= 0 && !playedWhole(capture, std::size_t(onset), sound, 1.0))
            ++series.damaged;
    }
    return series;
}

} // namespace

int main()
{
    constexpr int plays = 100;
    QTemporaryDir resources;
    const std::vector<float> sound = click();
    if (!resources.isValid() || !writeSound(resources.filePath(QStringLiteral("mechanical_key_default.aiff")), sound)
        || !writeSound(resources.filePath(QStringLiteral("mechanical_key_space.aiff")), hum())) {
        std::fprintf(stderr, "audio_latency: cannot write the sounds\n");
        return 1;
    }
    SinkCapture capture;
    if (!capture.start())
        return 1;
    AudioEngineService service(std::make_unique<SoundServerPlayerFactory>(), ResourceLookup(resources.path()));
    const QString soundID = QStringLiteral("mechanical_default");
    const QString humID = QStringLiteral("mechanical_space");
    service.prepareSounds({soundID, humID});
    sleepSeconds(2.0);
    service.play(soundID, 1.0);
    sleepSeconds(1.5);

    std::vector<double> runningMoments;
    for (int i = 0; i < plays; ++i) {
        // Spread over the server's cycles rather than locked to them.
        sleepSeconds(0.15 + 0.001 * (i % 7));
        runningMoments.push_back(monotonicSeconds());
        service.play(soundID, 1.0);
    }
    // A key while the sound of another still plays.
    std::vector<double> overlappingMoments;
    for (int i = 0; i < plays / 2; ++i) {
        sleepSeconds(0.35);
        service.play(humID, 1.0);
        sleepSeconds(0.03 + 0.001 * (i % 7));
        overlappingMoments.push_back(monotonicSeconds());
        service.play(soundID, 1.0);
    }
    std::vector<double> corkedMoments;
    for (int i = 0; i < plays / 2; ++i) {
        sleepSeconds(1.3 + 0.001 * (i % 7));
        corkedMoments.push_back(monotonicSeconds());
        service.play(soundID, 1.0);
    }
    sleepSeconds(0.5);

    // Idle: the stream has corked by now, and nothing else runs.
    const std::vector<pid_t> server = sessionSoundServerPids();
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const double readerBefore = processCpuSeconds(capture.readerThread());
    const double serverBefore = processesCpuSeconds(server);
    constexpr double idleSeconds = 30.0;
    sleepSeconds(idleSeconds);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    const double readerAfter = processCpuSeconds(capture.readerThread());
    const double serverAfter = processesCpuSeconds(server);
    capture.stop();
    auto seconds = [](const timeval &t) { return t.tv_sec + t.tv_usec / 1e6; };
    // Less the capture's own reader, which drains the pipe sink all along.
    const double clientCpu = seconds(after.ru_utime) - seconds(before.ru_utime) + seconds(after.ru_stime)
        - seconds(before.ru_stime) - (readerAfter - readerBefore);

    const char *server_name = std::getenv("THRUMWICKS_SOUND_SERVER");
    std::printf("play() to first sample played by a pipe sink of %s, ms\n", server_name ? server_name : "?");
    std::printf("%-16s %6s %8s %8s %8s %8s %8s\n", "stream", "plays", "median", "p95", "max", "missed", "damaged");
    for (const auto &[name, moments] : {std::pair{"running", runningMoments}, std::pair{"over a sound", overlappingMoments},
                                     std::pair{"after a cork", corkedMoments}}) {
        const Series series = measure(capture, moments, sound);
        const LatencyFigures figures = summarise(series.latencies);
        std::printf("%-16s %6zu %8.2f %8.2f %8.2f %8d %8d\n", name, moments.size(), figures.median, figures.p95,
                    figures.max, figures.missed, series.damaged);
    }
    std::printf("idle %.0f s: client CPU %.3f%% of a core; server CPU %.3f%% (its pipe sink runs all along)\n",
                idleSeconds, 100.0 * clientCpu / idleSeconds, 100.0 * (serverAfter - serverBefore) / idleSeconds);
    return 0;
}
