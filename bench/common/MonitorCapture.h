#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

// The null sink's monitor as parec delivers it: mono 16-bit samples at 44.1 kHz,
// each block stamped with the monotonic clock on arrival. Runs inside
// tests/harness/with-servers --pulse.
class MonitorCapture {
public:
    static constexpr int sampleRate = 44100;

    // How to find a sound's first sample near a moment.
    struct OnsetSearch {
        std::int16_t level = 0;   // a sample this loud or louder is sound
        double lead = 0.005;      // also look this far before the first sample that arrived after the moment
        double window = 0.5;      // and this far after it
        double quiet = 0;         // the onset follows at least this long below the level
    };

    MonitorCapture() = default;
    MonitorCapture(const MonitorCapture &) = delete;
    MonitorCapture &operator=(const MonitorCapture &) = delete;
    ~MonitorCapture();

    bool start();
    void stop();

    // An idle null sink renders about 2 s ahead, and a new capture gets nothing until
    // that has passed: true once samples come in at the pace of real time.
    bool waitForRealTime(double timeoutSeconds);

    // The first sound after the moment, in ms from it (slightly negative when the
    // monitor lost the sound's start); NaN when none lies in the window.
    double onsetAfter(double moment, const OnsetSearch &search) const;

private:
    struct Block {
        double stamp;
        std::size_t end;
    };

    void read();
    double timeOf(std::size_t index) const;

    pid_t pid = 0;
    int fd = -1;
    std::thread reader;
    mutable std::mutex mutex;
    std::atomic<std::size_t> arrived{0};
    std::vector<std::int16_t> samples;
    std::vector<Block> blocks;
};
