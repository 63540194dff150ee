// Latency from AudioEngineService::play to the first sample of the sound in the
// null sink's monitor, with the stream running and after it has corked, and the
// cost of an idle process. Runs inside tests/harness/with-servers --pulse.

#include "Platform/AudioPlayer/PulseAudioPlayerFactory.h"
#include "Services/Audio/AudioEngineService.h"
#include "common/LatencyFigures.h"
#include "common/MonitorCapture.h"
#include "common/MonotonicClock.h"
#include "common/ProcessUsage.h"

#include <QFile>
#include <QTemporaryDir>

#include <sndfile.h>

#include <sys/resource.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

constexpr int sampleRate = MonitorCapture::sampleRate;
// -20 dBFS; the click starts at -6 dBFS.
constexpr MonitorCapture::OnsetSearch onsetSearch{3277, 0.005, 0.5, 0};

// A 20 ms click at full strength from its first sample.
bool writeClick(const QString &path)
{
    std::vector<float> click(sampleRate / 50);
    for (std::size_t i = 0; i < click.size(); ++i)
        click[i] = 0.5f * std::exp(-float(i) / 200.0f) * std::cos(2.0f * float(M_PI) * 2000.0f * i / sampleRate);
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_AIFF | SF_FORMAT_PCM_16;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    sf_writef_float(file, click.data(), static_cast<sf_count_t>(click.size()));
    return sf_close(file) == 0;
}

} // namespace

int main()
{
    constexpr int plays = 50;
    QTemporaryDir resources;
    if (!resources.isValid() || !writeClick(resources.filePath(QStringLiteral("mechanical_key_default.aiff")))) {
        std::fprintf(stderr, "audio_latency: cannot write the click\n");
        return 1;
    }
    AudioEngineService service(std::make_unique<PulseAudioPlayerFactory>(), ResourceLookup(resources.path()));
    const QString soundID = QStringLiteral("mechanical_default");

    MonitorCapture capture;
    if (!capture.start()) {
        std::fprintf(stderr, "audio_latency: cannot start parec\n");
        return 1;
    }
    // An idle null sink renders 2 s ahead; wait until the capture keeps real time,
    // then connect with a first play.
    sleepSeconds(3.0);
    service.play(soundID, 1.0);
    sleepSeconds(1.5);

    std::vector<double> running;
    std::vector<double> runningMoments;
    for (int i = 0; i < plays; ++i) {
        runningMoments.push_back(monotonicSeconds());
        service.play(soundID, 1.0);
        sleepSeconds(0.15);
    }
    std::vector<double> corkedMoments;
    for (int i = 0; i < plays; ++i) {
        sleepSeconds(1.3);
        corkedMoments.push_back(monotonicSeconds());
        service.play(soundID, 1.0);
    }
    sleepSeconds(0.5);
    capture.stop();
    for (double moment : runningMoments)
        running.push_back(capture.onsetAfter(moment, onsetSearch));
    std::vector<double> corked;
    for (double moment : corkedMoments)
        corked.push_back(capture.onsetAfter(moment, onsetSearch));

    // Idle: the stream has corked by now, and nothing else runs.
    sleepSeconds(1.5);
    const pid_t server = sessionSoundServerPid();
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const double serverBefore = server > 0 ? processCpuSeconds(server) : NAN;
    constexpr double idleSeconds = 30.0;
    sleepSeconds(idleSeconds);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    const double serverAfter = server > 0 ? processCpuSeconds(server) : NAN;
    auto seconds = [](const timeval &t) { return t.tv_sec + t.tv_usec / 1e6; };
    const double clientCpu = seconds(after.ru_utime) - seconds(before.ru_utime) + seconds(after.ru_stime)
        - seconds(before.ru_stime);
    // One of them is the main thread waking from its own sleep.
    const long wakeUps = (after.ru_nvcsw - before.ru_nvcsw) + (after.ru_nivcsw - before.ru_nivcsw);

    std::printf("play() to first sample in the null sink's monitor, ms (%d plays each)\n", plays);
    std::printf("%-16s %8s %8s %8s %8s\n", "stream", "median", "p95", "max", "missed");
    for (const auto &[name, latencies] : {std::pair{"running", running}, std::pair{"after a cork", corked}}) {
        const LatencyFigures figures = summarise(latencies);
        std::printf("%-16s %8.2f %8.2f %8.2f %8d\n", name, figures.median, figures.p95, figures.max, figures.missed);
    }
    std::printf("idle %.0f s: client CPU %.3f%% of a core, %ld wake-ups; server CPU %.3f%%\n", idleSeconds,
                100.0 * clientCpu / idleSeconds, wakeUps, 100.0 * (serverAfter - serverBefore) / idleSeconds);
    return 0;
}
