#include "common/SinkCapture.h"

#include "common/MonotonicClock.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Runs a command and returns what it printed, or nothing when it failed.
bool run(const std::string &command, std::string *output = nullptr)
{
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return false;
    std::array<char, 256> buffer{};
    std::string text;
    while (fgets(buffer.data(), int(buffer.size()), pipe))
        text += buffer.data();
    const int status = pclose(pipe);
    if (output)
        *output = text;
    return status == 0;
}

// A read that comes this much later than its samples explain starts a new stretch
// of the timeline: the sink was suspended or the server was away.
constexpr double gapSeconds = 0.03;
// The stretch of reads on either side of a sample that places it in time.
constexpr double fitSeconds = 1.0;

} // namespace

SinkCapture::~SinkCapture()
{
    if (reader.joinable())
        stop();
}

bool SinkCapture::start()
{
    const char *session = std::getenv("THRUMWICKS_TEST_SESSION");
    if (!session) {
        std::fprintf(stderr, "SinkCapture: no with-servers session\n");
        return false;
    }
    // PipeWire's pipe sink is the daemon's own, made with the session; PulseAudio's
    // is loaded here, on a FIFO of this capture's.
    const char *daemonFifo = std::getenv("THRUMWICKS_PIPEWIRE_SINK_FIFO");
    pipeWire = daemonFifo != nullptr;
    if (!pipeWire) {
        static int made = 0;
        fifoPath = std::string(session) + "/sink-" + std::to_string(getpid()) + "-" + std::to_string(made++) + ".fifo";
        if (mkfifo(fifoPath.c_str(), 0600) != 0) {
            std::perror("SinkCapture: mkfifo");
            return false;
        }
    } else {
        fifoPath = daemonFifo;
    }
    // Read and write: reads then wait for the sink instead of ending whenever the
    // server has it closed.
    fd = open(fifoPath.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0 || pipe2(wakePipe, O_CLOEXEC) != 0) {
        std::perror("SinkCapture: open");
        return false;
    }
    // What the daemon's sink played before this capture is not this capture's.
    std::array<char, 65536> stale{};
    while (::read(fd, stale.data(), stale.size()) > 0) {
    }
    fcntl(fd, F_SETFL, 0);
    // Room for twenty minutes: moving the samples while they arrive would delay the next stamp.
    samples.reserve(std::size_t(sampleRate) * 1200);
    blocks.reserve(std::size_t(sampleRate) * 1200 / 64);
    reader = std::thread([this] { read(); });
    return loadSink();
}

bool SinkCapture::loadSink()
{
    const std::string load = "pactl load-module module-pipe-sink sink_name=fifo file=" + fifoPath
        + " format=s16le rate=44100 channels=1 use_system_clock_for_timing=yes >/dev/null";
    if ((!pipeWire && !run(load)) || !run("pactl set-default-sink fifo")) {
        std::fprintf(stderr, "SinkCapture: the server has no pipe sink\n");
        return false;
    }
    // A restart of the session's server by tests/harness/sound-server brings the sink back.
    setenv("THRUMWICKS_PIPE_SINK", fifoPath.c_str(), 1);
    loaded = true;
    return true;
}

void SinkCapture::stop()
{
    // By name: after a restart of the server the module has another index.
    if (loaded && !pipeWire)
        run("pactl unload-module module-pipe-sink 2>/dev/null");
    else if (loaded)
        run("pactl set-default-sink cap");
    loaded = false;
    unsetenv("THRUMWICKS_PIPE_SINK");
    if (reader.joinable()) {
        const char wake = 0;
        (void)!write(wakePipe[1], &wake, 1);
        reader.join();
    }
    for (int &descriptor : {std::ref(fd), std::ref(wakePipe[0]), std::ref(wakePipe[1])}) {
        if (descriptor >= 0)
            close(descriptor);
        descriptor = -1;
    }
    if (!pipeWire)
        unlink(fifoPath.c_str());
}

bool SinkCapture::waitForRealTime(double timeoutSeconds)
{
    constexpr double step = 0.25;
    const double deadline = monotonicSeconds() + timeoutSeconds;
    int steady = 0;
    std::size_t before = arrived;
    while (monotonicSeconds() < deadline) {
        sleepSeconds(step);
        const std::size_t now = arrived;
        const double pace = double(now - before) / (step * sampleRate);
        before = now;
        steady = pace > 0.8 && pace < 1.25 ? steady + 1 : 0;
        if (steady >= 2)
            return true;
    }
    return false;
}

double SinkCapture::timeOf(std::size_t index) const
{
    const std::lock_guard lock(mutex);
    return timeOfLocked(index);
}

double SinkCapture::timeOfLocked(std::size_t index) const
{
    // A read's first sample was written no later than the read returned, and the one
    // that waited least for its reader tells when it really was. The least-waiting
    // read on each side of the sample, within its stretch, gives the line.
    const auto holding = std::upper_bound(blocks.begin(), blocks.end(), index,
                                          [](std::size_t i, const Block &b) { return i < b.end; });
    if (holding == blocks.end())
        return NAN;
    const auto startOf = [&](std::vector<Block>::const_iterator block) {
        return block == blocks.begin() ? std::size_t(0) : (block - 1)->end;
    };
    const auto offset = [&](std::vector<Block>::const_iterator block) {
        return block->stamp - double(startOf(block)) / sampleRate;
    };
    const auto opensStretch = [&](std::vector<Block>::const_iterator block) {
        if (block == blocks.begin())
            return true;
        const auto previous = block - 1;
        return block->stamp - previous->stamp - double(block->end - previous->end) / sampleRate > gapSeconds;
    };
    auto best = [&](auto from, auto to, auto step) {
        auto found = from;
        for (auto block = from;; block += step) {
            if (offset(block) < offset(found))
                found = block;
            if (block == to)
                break;
        }
        return found;
    };
    // The stretch around the sample, at most fitSeconds on either side.
    auto first = holding;
    while (!opensStretch(first) && double(index - startOf(first - 1)) / sampleRate < fitSeconds)
        --first;
    auto last = holding;
    while (last + 1 != blocks.end() && !opensStretch(last + 1)
           && double(startOf(last + 1) - index) / sampleRate < fitSeconds)
        ++last;
    const auto left = best(holding, first, -1);
    const auto right = best(holding, last, 1);
    // PipeWire's graph loses time and never makes it up: a cycle dropped or
    // restarted (by 3 to 15 ms, while streams come and go) lets time pass without
    // samples. There only the reads from the sample on tell when it was.
    if (pipeWire)
        return offset(right) + double(index) / sampleRate;
    const double leftStart = double(startOf(left));
    const double rightStart = double(startOf(right));
    if (rightStart - leftStart < sampleRate / 4)
        return offset(left) + double(index) / sampleRate;
    const double rate = (rightStart - leftStart) / (right->stamp - left->stamp);
    // Only a plausible rate: a pipe sink keeps within a fraction of a percent.
    if (std::fabs(rate / sampleRate - 1) > 0.005)
        return std::min(offset(left), offset(right)) + double(index) / sampleRate;
    return left->stamp + (double(index) - leftStart) / rate;
}

std::size_t SinkCapture::indexAt(double moment) const
{
    const std::lock_guard lock(mutex);
    return indexAtLocked(moment);
}

std::size_t SinkCapture::indexAtLocked(double moment) const
{
    // Bisection, since the timeline has gaps where the sink played nothing (an idle
    // PipeWire sink writes no silence): a moment in a gap goes to the first sample
    // after it.
    std::size_t low = 0;
    std::size_t high = samples.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (timeOfLocked(middle) < moment)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

long SinkCapture::onsetIndexAfter(double moment, const OnsetSearch &search) const
{
    if (std::isnan(moment))
        return -1;
    const std::lock_guard lock(mutex);
    const std::size_t from = indexAtLocked(moment - search.lead);
    const std::size_t until = indexAtLocked(moment + search.window);
    const auto quietLength = std::size_t(search.quiet * sampleRate);
    // The capture's own start counts as quiet.
    std::size_t quietRun = from < quietLength ? quietLength : 0;
    for (std::size_t i = from - std::min(from, quietLength); i < from; ++i)
        quietRun = std::abs(samples[i]) >= search.level ? 0 : quietRun + 1;
    for (std::size_t i = from; i < until; ++i) {
        if (std::abs(samples[i]) < search.level) {
            ++quietRun;
            continue;
        }
        if (quietRun >= quietLength)
            return long(i);
        quietRun = 0;
    }
    return -1;
}

double SinkCapture::onsetAfter(double moment, const OnsetSearch &search) const
{
    const long index = onsetIndexAfter(moment, search);
    return index < 0 ? NAN : (timeOf(std::size_t(index)) - moment) * 1000.0;
}

std::vector<std::int16_t> SinkCapture::samplesFrom(std::size_t index, std::size_t count) const
{
    const std::lock_guard lock(mutex);
    if (index >= samples.size())
        return {};
    const std::size_t end = std::min(samples.size(), index + count);
    return std::vector<std::int16_t>(samples.begin() + long(index), samples.begin() + long(end));
}

void SinkCapture::read()
{
    readerId = pid_t(gettid());
    unsigned char buffer[4096];
    int carried = -1;
    pollfd fds[2] = {{fd, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
    for (;;) {
        if (poll(fds, 2, -1) < 0)
            continue;
        if (fds[1].revents)
            return;
        const ssize_t length = ::read(fd, buffer, sizeof buffer);
        if (length <= 0)
            continue;
        const double stamp = monotonicSeconds();
        const std::lock_guard lock(mutex);
        for (ssize_t i = 0; i < length; ++i) {
            if (carried < 0) {
                carried = buffer[i];
            } else {
                samples.push_back(static_cast<std::int16_t>(carried | (buffer[i] << 8)));
                carried = -1;
            }
        }
        blocks.push_back({stamp, samples.size()});
        arrived = samples.size();
    }
}
