/*
 * Runs parec as a child process and drains its output on a thread, keeping the samples and, for
 * each read, an arrival stamp with the sample count reached. onsetAfter searches these under the
 * mutex, and timeOf turns a sample index back into a time. start has to come first; stop ends the
 * child before it joins the thread.
 */
#include "common/MonitorCapture.h"

#include "common/MonotonicClock.h"

#include <sys/wait.h>
#include <csignal>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

extern char **environ;

MonitorCapture::~MonitorCapture()
{
    if (reader.joinable())
        stop();
}

bool MonitorCapture::start()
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
    // The child must be the only holder of the write end: otherwise the reader would see no end of
    // file once parec exits, and stop would hang in join.
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return false;
    }
    fd = fds[0];
    // Room for ten minutes: moving the samples while they arrive would delay the next stamp.
    samples.reserve(std::size_t(sampleRate) * 600);
    reader = std::thread([this] { read(); });
    return true;
}

void MonitorCapture::stop()
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    reader.join();
    close(fd);
}

bool MonitorCapture::waitForRealTime(double timeoutSeconds)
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
        // A quarter second at real time brings 11025 samples, a pace of 1. A burst or a stall
        // starts the count over, so two good steps in a row are needed.
        steady = pace > 0.8 && pace < 1.25 ? steady + 1 : 0;
        if (steady >= 2)
            return true;
    }
    return false;
}

// Takes no lock: onsetAfter calls it with the mutex held, and locking again would deadlock.
double MonitorCapture::timeOf(std::size_t index) const
{
    const auto block = std::upper_bound(blocks.begin(), blocks.end(), index,
                                        [](std::size_t i, const Block &b) { return i < b.end; });
    if (block == blocks.end())
        return NAN;
    // The stamp counts as the end of the block's last sample, so the first of 128 samples lies 128
    // / 44100 s, about 2.9 ms, before it.
    return block->stamp - double(block->end - index) / sampleRate;
}

double MonitorCapture::onsetAfter(double moment, const OnsetSearch &search) const
{
    if (std::isnan(moment))
        return NAN;
    const std::lock_guard lock(mutex);
    auto block = std::lower_bound(blocks.begin(), blocks.end(), moment,
                                  [](const Block &b, double t) { return b.stamp < t; });
    if (block == blocks.end())
        return NAN;
    // The first sample of the block found. A lead of 0.005 then moves it back 220 samples, and the
    // window is counted from that earlier point.
    std::size_t from = block == blocks.begin() ? 0 : (block - 1)->end;
    from -= std::min(from, std::size_t(search.lead * sampleRate));
    const std::size_t until = std::min(samples.size(), from + std::size_t(search.window * sampleRate));
    const auto quietLength = std::size_t(search.quiet * sampleRate);
    // The capture's own start counts as quiet.
    std::size_t quietRun = from < quietLength ? quietLength : 0;
    // Counts the quiet just before the search range, so that a sound already playing at its start
    // is not taken for an onset.
    for (std::size_t i = from - std::min(from, quietLength); i < from; ++i)
        quietRun = std::abs(samples[i]) >= search.level ? 0 : quietRun + 1;
    for (std::size_t i = from; i < until; ++i) {
        if (std::abs(samples[i]) < search.level) {
            ++quietRun;
            continue;
        }
        if (quietRun >= quietLength)
            return (timeOf(i) - moment) * 1000.0;
        quietRun = 0;
    }
    return NAN;
}

void MonitorCapture::read()
{
    unsigned char buffer[256];
    int carried = -1;
    for (;;) {
        const ssize_t length = ::read(fd, buffer, sizeof buffer);
        if (length <= 0)
            return;
        // Taken before the lock, so that waiting for a search to finish does not make the block
        // look later.
        const double stamp = monotonicSeconds();
        const std::lock_guard lock(mutex);
        for (ssize_t i = 0; i < length; ++i) {
            // A read may end halfway through a sample; its low byte then waits here for the next
            // read.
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
