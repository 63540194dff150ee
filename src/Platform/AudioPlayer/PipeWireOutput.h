#pragma once

#include "Platform/AudioPlayer/AudioOutputSettings.h"
#include "Platform/AudioPlayer/AudioOutputStatus.h"
#include "Platform/AudioPlayer/Voice.h"
#include "Platform/AudioPlayer/VoiceMixer.h"

#include <pipewire/pipewire.h>

#include <cstdint>
#include <mutex>

// The key sounds as a stream of PipeWire's own, where PipeWire is the sound server.
// PipeWire asks for each cycle's sound just before the cycle, so our mixer renders
// it then, on PipeWire's real-time thread: a sound started now is in the next
// cycle, and nothing is queued for it to wait behind. The stream asks the graph
// for short cycles, and stops being scheduled a while after the last sound, so
// that an idle program costs nothing.
// Every public function may be called from any thread but the real-time one.
class PipeWireOutput {
public:
    explicit PipeWireOutput(const AudioOutputSettings &settings);
    ~PipeWireOutput();
    PipeWireOutput(const PipeWireOutput &) = delete;
    PipeWireOutput &operator=(const PipeWireOutput &) = delete;

    // Connects to the PipeWire daemon with a stream to its default sink. False
    // when there is no daemon to connect to.
    bool connect();
    // Drops the connection and the sounds not yet played.
    void disconnect();

    void addVoice(Voice *voice);
    void removeVoice(Voice *voice);
    void setVolume(Voice &voice, float volume);
    // Sounds the voice from its first sample in the next cycle.
    void start(Voice &voice);

    AudioOutputStatus status() const;

    // The cycle the stream asks the graph for, in frames of its rate: about 6 ms.
    // Half that lost cycles here, where the graph's threads ran without real-time
    // priority: run back to back, a key burst lost sounds in 6 runs of 6 at half
    // this, and in none of 6 at this.
    static constexpr std::uint32_t cycleFrames = 256;

private:
    static void onProcess(void *userdata);
    static void onStreamState(void *userdata, pw_stream_state old, pw_stream_state state, const char *error);
    static void onCoreError(void *userdata, std::uint32_t id, int seq, int res, const char *message);
    static int deactivateNow(spa_loop *loop, bool async, std::uint32_t seq, const void *data, std::size_t size,
                             void *userdata);

    // All under the thread loop's lock.
    bool makeStream();
    void dropStream();
    void dropConnection();
    void activate();

    const AudioOutputSettings settings;
    pw_thread_loop *loop = nullptr;
    pw_context *context = nullptr;
    pw_core *core = nullptr;
    pw_stream *stream = nullptr;
    spa_hook coreListener{};
    spa_hook streamListener{};
    bool coreLost = false;
    bool streamReady = false;
    // The stream has played once since it was made.
    bool warmedUp = false;
    std::uint32_t nodeId = UINT32_MAX;
    int streamsMade = 0;
    int stuckStreams = 0;
    int uncorks = 0;

    // Guards what the real-time thread shares with the callers, who hold it only
    // for a few assignments, so that thread never waits long.
    mutable std::mutex mixing;
    VoiceMixer mixer;
    // Whether the stream is, or was asked to be, scheduled.
    bool active = false;
    // The real-time thread found the stream idle and asked the loop to stop it.
    bool idleNoticed = false;
    std::int64_t latestSoundEnd = 0;
    // Where and when the latest sound was started.
    std::int64_t latestStartFrame = -1;
    std::int64_t latestStartTime = 0;
    // The graph's clock at the last cycle, to tell cycles that went by without us.
    std::uint64_t lastTicks = 0;
    std::uint64_t lastCycleFrames = 0;
    std::int64_t lastCycleNanoseconds = 0;
    int underflows = 0;
};
