// Latency from AudioEngineService::play to the first sample of the sound in the
// null sink's monitor, with the stream running and after it has corked, and the
// cost of an idle process. Runs inside tests/harness/with-servers --pulse.

#include "Platform/AudioPlayer/PulseAudioPlayerFactory.h"
#include "Services/Audio/AudioEngineService.h"

#include <QFile>
#include <QTemporaryDir>

#include <sndfile.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <csignal>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char **environ;

namespace {

constexpr int sampleRate = 44100;
constexpr std::int16_t onsetLevel = 3277; // -20 dBFS; the click starts at -6 dBFS

double monotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

void sleepSeconds(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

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

// The monitor's samples, each block stamped with the monotonic clock on arrival.
class Capture {
public:
    bool start()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const char *argv[] = {"parec", "-d", "cap.monitor", "--raw", "--format=s16le", "--rate=44100",
                              "--channels=1", "--latency-msec=2", nullptr};
        const int spawned = posix_spawnp(&pid, "parec", &actions, nullptr, const_cast<char **>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (spawned != 0) {
            close(fds[0]);
            return false;
        }
        fd = fds[0];
        samples.reserve(std::size_t(sampleRate) * 240);
        reader = std::thread([this] { read(); });
        return true;
    }

    void stop()
    {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        reader.join();
        close(fd);
    }

    // The arrival time of a sample: its block's stamp less the samples after it.
    double timeOf(std::size_t index) const
    {
        const auto block = std::upper_bound(blocks.begin(), blocks.end(), index,
                                            [](std::size_t i, const Block &b) { return i < b.end; });
        if (block == blocks.end())
            return NAN;
        return block->stamp - double(block->end - index) / sampleRate;
    }

    // First loud sample that arrived after the moment, as milliseconds from it.
    double onsetAfter(double moment) const
    {
        auto block = std::lower_bound(blocks.begin(), blocks.end(), moment,
                                      [](const Block &b, double t) { return b.stamp < t; });
        if (block == blocks.end())
            return NAN;
        std::size_t from = block == blocks.begin() ? 0 : (block - 1)->end;
        from -= std::min<std::size_t>(from, sampleRate / 200);
        const std::size_t until = std::min(samples.size(), from + sampleRate / 2);
        for (std::size_t i = from; i < until; ++i) {
            if (std::abs(samples[i]) >= onsetLevel)
                return (timeOf(i) - moment) * 1000.0;
        }
        return NAN;
    }

private:
    struct Block {
        double stamp;
        std::size_t end;
    };

    void read()
    {
        unsigned char buffer[256];
        int carried = -1;
        for (;;) {
            const ssize_t length = ::read(fd, buffer, sizeof buffer);
            if (length <= 0)
                return;
            const double stamp = monotonicSeconds();
            for (ssize_t i = 0; i < length; ++i) {
                if (carried < 0) {
                    carried = buffer[i];
                } else {
                    samples.push_back(static_cast<std::int16_t>(carried | (buffer[i] << 8)));
                    carried = -1;
                }
            }
            blocks.push_back({stamp, samples.size()});
        }
    }

    pid_t pid = 0;
    int fd = -1;
    std::thread reader;
    std::vector<std::int16_t> samples;
    std::vector<Block> blocks;
};

struct Figures {
    double median = NAN;
    double p95 = NAN;
    double max = NAN;
    int missed = 0;
};

Figures summarise(std::vector<double> latencies)
{
    Figures figures;
    const auto missing = std::remove_if(latencies.begin(), latencies.end(), [](double v) { return std::isnan(v); });
    figures.missed = int(latencies.end() - missing);
    latencies.erase(missing, latencies.end());
    if (latencies.empty())
        return figures;
    std::sort(latencies.begin(), latencies.end());
    figures.median = latencies.size() % 2 ? latencies[latencies.size() / 2]
                                          : (latencies[latencies.size() / 2 - 1] + latencies[latencies.size() / 2]) / 2;
    figures.p95 = latencies[std::size_t(std::ceil(0.95 * latencies.size())) - 1];
    figures.max = latencies.back();
    return figures;
}

double processSeconds(long pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t end = text.rfind(')');
    if (end == std::string::npos)
        return NAN;
    std::istringstream fields(text.substr(end + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14)
            utime = std::stod(field);
        if (i == 15) {
            stime = std::stod(field);
            break;
        }
    }
    return (utime + stime) / double(sysconf(_SC_CLK_TCK));
}

long serverPid()
{
    const char *session = std::getenv("THRUMWICKS_TEST_SESSION");
    if (!session)
        return -1;
    std::ifstream file(std::string(session) + "/pulse.pid");
    long pid = -1;
    file >> pid;
    return pid;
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

    Capture capture;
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
        running.push_back(capture.onsetAfter(moment));
    std::vector<double> corked;
    for (double moment : corkedMoments)
        corked.push_back(capture.onsetAfter(moment));

    // Idle: the stream has corked by now, and nothing else runs.
    sleepSeconds(1.5);
    const long server = serverPid();
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const double serverBefore = server > 0 ? processSeconds(server) : NAN;
    constexpr double idleSeconds = 30.0;
    sleepSeconds(idleSeconds);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    const double serverAfter = server > 0 ? processSeconds(server) : NAN;
    auto seconds = [](const timeval &t) { return t.tv_sec + t.tv_usec / 1e6; };
    const double clientCpu = seconds(after.ru_utime) - seconds(before.ru_utime) + seconds(after.ru_stime)
        - seconds(before.ru_stime);
    // One of them is the main thread waking from its own sleep.
    const long wakeUps = (after.ru_nvcsw - before.ru_nvcsw) + (after.ru_nivcsw - before.ru_nivcsw);

    std::printf("play() to first sample in the null sink's monitor, ms (%d plays each)\n", plays);
    std::printf("%-16s %8s %8s %8s %8s\n", "stream", "median", "p95", "max", "missed");
    for (const auto &[name, latencies] : {std::pair{"running", running}, std::pair{"after a cork", corked}}) {
        const Figures figures = summarise(latencies);
        std::printf("%-16s %8.2f %8.2f %8.2f %8d\n", name, figures.median, figures.p95, figures.max, figures.missed);
    }
    std::printf("idle %.0f s: client CPU %.3f%% of a core, %ld wake-ups; server CPU %.3f%%\n", idleSeconds,
                100.0 * clientCpu / idleSeconds, wakeUps, 100.0 * (serverAfter - serverBefore) / idleSeconds);
    return 0;
}
