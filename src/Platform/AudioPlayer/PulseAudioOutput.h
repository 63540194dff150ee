#pragma once

#include "Platform/AudioPlayer/AudioOutputSettings.h"
#include "Platform/AudioPlayer/AudioOutputStatus.h"
#include "Platform/AudioPlayer/Voice.h"
#include "Platform/AudioPlayer/VoiceMixer.h"

#include <pulse/pulseaudio.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

// The one playback stream to a PulseAudio server, fed by our own mixer on the
// threaded main loop's thread. It connects as soon as it is made, keeps a corked
// stream ready, and comes back by itself after the server went away or when one
// first appears. Where the server turns out to be PipeWire's Pulse service, the
// sound may be handed over to PipeWire itself: the connection then only tells
// that the server is there.
//
// What keeps it able to play the next key, whatever happened to the stream:
// - every write answers all the server asked for, so a request is never lost,
//   and a stream is uncorked with at least one target length of sound;
// - the stream waits for one frame only before it plays (prebuf), so it never
//   sits uncorked on queued sound, whatever the server made of its lengths;
// - its buffer attributes are never changed on the live stream: a new target
//   length comes with a new stream, swapped in while nothing sounds;
// - a stream that stops asking for sound while it should be playing is replaced.
//
// A sound is written at the server's read index, over what the stream has queued,
// whether the stream runs or is corked: it sounds as soon as the server can play it.
// Every public function may be called from the Qt main thread; none waits for the
// server.
class PulseAudioOutput {
public:
    // Asked on the main loop's thread once the server is known to be PipeWire's
    // Pulse service: true when the sound goes to PipeWire natively from then on,
    // and this output then makes no stream of its own. Told on the same thread
    // when that server went away.
    struct Handover {
        std::function<bool()> toPipeWire;
        std::function<void()> lost;
    };

    PulseAudioOutput(const AudioOutputSettings &settings, Handover handover);
    ~PulseAudioOutput();
    PulseAudioOutput(const PulseAudioOutput &) = delete;
    PulseAudioOutput &operator=(const PulseAudioOutput &) = delete;

    void addVoice(Voice *voice);
    void removeVoice(Voice *voice);
    // Connects now unless connected or connecting.
    void prepare();
    void setVolume(Voice &voice, float volume);
    // Sounds the voice from its first sample, as soon as the stream can.
    void start(Voice &voice);

    AudioOutputStatus status() const;

private:
    enum class Link { disconnected, connecting, connected };
    enum class StreamState { none, connecting, corked, running };

    static void connectNow(pa_mainloop_api *api, pa_defer_event *event, void *userdata);
    static void reapNow(pa_mainloop_api *api, pa_defer_event *event, void *userdata);
    static void retryNow(pa_mainloop_api *api, pa_time_event *event, const struct timeval *tv, void *userdata);
    static void onContextState(pa_context *context, void *userdata);
    static void onStreamState(pa_stream *stream, void *userdata);
    static void onWrite(pa_stream *stream, std::size_t bytes, void *userdata);
    static void onUnderflow(pa_stream *stream, void *userdata);
    static void onTimingInfo(pa_stream *stream, int success, void *userdata);
    static void onServerInfo(pa_context *context, const pa_server_info *info, void *userdata);

    void requestConnection();
    void connectStream();
    void replaceStream();
    void fail();
    void dropStream();
    void dropContext();
    void reap();
    void uncork();
    void cork();
    void startOnRunningStream(Voice &voice);
    // Mixes the next frames and writes them after what was written.
    void write(std::size_t frames);
    // Writes the mix from the frame up to the write position again, the first
    // byte placed by the seek.
    void writeOver(std::int64_t from, pa_seek_mode_t seek, std::int64_t offset);
    // The waiting sounds begin at the frame, or as much later as keeps them apart
    // from the sound before them, written over the queue from the frame on.
    void placeWaiting(std::int64_t frame, pa_seek_mode_t seek, std::int64_t offset);
    // Asks the server where it reads, to place the waiting sounds there.
    void askWhereServerReads();
    // Whether the server, by the pace of its requests, will not read before a write sent now arrives.
    bool nextReadFarOff() const;
    // Writes the frames in the blocks the stream lends, each filled by fill(block, count).
    template <typename Fill>
    void writeBlocks(std::size_t frames, Fill fill);
    bool send(void *data, std::size_t length);
    void noteRequest(std::size_t bytes);
    void adaptTarget(std::size_t framesWritten);
    std::uint32_t streamTargetLengthBytes() const;
    pa_buffer_attr bufferAttributes(std::chrono::microseconds target) const;

    const AudioOutputSettings settings;
    const Handover handover;
    bool handedOver = false;
    pa_threaded_mainloop *mainloop = nullptr;
    pa_mainloop_api *api = nullptr;
    // Made once and only switched on when needed, so that a play never allocates them.
    pa_defer_event *connectEvent = nullptr;
    pa_defer_event *reapEvent = nullptr;
    pa_time_event *retryEvent = nullptr;

    pa_context *context = nullptr;
    pa_stream *stream = nullptr;
    // Left by a callback of their own, freed on the next turn of the loop.
    std::vector<pa_context *> deadContexts;
    std::vector<pa_stream *> deadStreams;
    Link link = Link::disconnected;
    StreamState streamState = StreamState::none;
    bool outageReported = false;
    std::chrono::milliseconds retryDelay;
    // When the latest connection was lost.
    pa_usec_t lostAt = 0;

    VoiceMixer mixer;
    // The end of the latest sound started: the stream corks a while after it.
    std::int64_t latestSoundEnd = 0;
    // Where the next write goes; after the last one unless set otherwise.
    pa_seek_mode_t nextSeek = PA_SEEK_RELATIVE;
    std::int64_t nextOffset = 0;
    bool askedWhereServerReads = false;
    bool serverReadsOnRequest = false;
    // The latest times between requests, the shortest of which tells when the next read may come.
    std::array<pa_usec_t, 8> requestIntervals{};
    std::size_t nextRequestInterval = 0;
    // Sounds started after the queue go where the server reads, once it has told
    // where that is, or at its next request if that comes first.
    bool placeAtNextRequest = false;
    // When the keys of the first and the last waiting sound came.
    pa_usec_t firstWaitingTime = 0;
    pa_usec_t lastWaitingTime = 0;
    // Where the latest sound placed starts, and when its key came.
    std::int64_t latestStartFrame = -1;
    pa_usec_t latestStartTime = 0;
    // Where the server's read index was at its latest request, in the mixer's
    // frames, and when that request came.
    std::int64_t anchorFrame = 0;
    pa_usec_t lastRequestTime = 0;

    std::chrono::microseconds streamTarget;
    std::chrono::microseconds wantedTarget;
    std::int64_t cleanFrames = 0;
    std::uint32_t sinkInputIndex = PA_INVALID_INDEX;
    int underflows = 0;
    int streamsMade = 0;
    int stuckStreams = 0;
    int uncorks = 0;
};
