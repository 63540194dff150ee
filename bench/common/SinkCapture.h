#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// What a device would play: a pipe sink of the session's sound server, made the
// default sink, writes exactly what it plays into a FIFO in real time (it never
// rewinds, unlike a null sink whose monitor loses the head of a sound that the
// server rewinds in). Mono 16-bit samples at 44.1 kHz, each read stamped with the
// monotonic clock. Runs inside tests/harness/with-servers --pulse or --pipewire;
// on PipeWire the sink is the daemon's own, made with the session.
class SinkCapture {
public:
    static constexpr int sampleRate = 44100;

    // How to find a sound's first sample near a moment.
    struct OnsetSearch {
        std::int16_t level = 0; // a sample this loud or louder is sound
        double lead = 0.005;    // also look this far before the moment
        double window = 0.5;    // and this far after it
        double quiet = 0;       // the onset follows at least this long below the level
    };

    SinkCapture() = default;
    SinkCapture(const SinkCapture &) = delete;
    SinkCapture &operator=(const SinkCapture &) = delete;
    ~SinkCapture();

    // Makes the FIFO and the sink (on PipeWire: opens the daemon's), makes it the
    // default sink, and starts draining it. False, with a reason on stderr, when
    // the server refuses the sink.
    bool start();
    // Unloads the sink (on PipeWire: gives the default back to "cap"); the samples
    // stay for analysis. A restart of the server through tests/harness/sound-server
    // in between brings the sink back with it, and the timeline goes on.
    void stop();

    // True once samples come in at the pace of real time.
    bool waitForRealTime(double timeoutSeconds);

    // The first sound after the moment, in ms from it; NaN when none lies in the window.
    double onsetAfter(double moment, const OnsetSearch &search) const;
    // The index of that onset's first sample, or -1.
    long onsetIndexAfter(double moment, const OnsetSearch &search) const;
    // When a sample was played, on the monotonic clock; NaN when unknown.
    double timeOf(std::size_t index) const;
    // The samples from index on, as many as there are up to count.
    std::vector<std::int16_t> samplesFrom(std::size_t index, std::size_t count) const;
    // The first sample index played at or after the moment, or the count so far.
    std::size_t indexAt(double moment) const;
    std::size_t size() const { return arrived; }
    // The thread that drains the FIFO, whose CPU a process measuring its own must leave out.
    pid_t readerThread() const { return readerId; }

private:
    struct Block {
        double stamp;
        std::size_t end;
    };

    bool loadSink();
    void read();
    double timeOfLocked(std::size_t index) const;
    std::size_t indexAtLocked(double moment) const;

    std::string fifoPath;
    bool loaded = false;
    // The session's server is PipeWire: the sink is the daemon's, and its timeline
    // may lose time, but never gains it.
    bool pipeWire = false;
    int fd = -1;
    int wakePipe[2] = {-1, -1};
    std::thread reader;
    mutable std::mutex mutex;
    std::atomic<std::size_t> arrived{0};
    std::atomic<pid_t> readerId{0};
    std::vector<std::int16_t> samples;
    std::vector<Block> blocks;
};
