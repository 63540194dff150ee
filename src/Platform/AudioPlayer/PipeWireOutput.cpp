/*
 * Plays voices through a PipeWire stream that is fed one cycle at a time. A started voice gets a
 * frame on the mixer's timeline and wakes the stream if it rests; each cycle then renders from the
 * write position on, until the sounds have been over for a while and the loop's thread puts the
 * stream to rest. The connection and the stream belong to the thread loop's lock, while the mixer
 * and the cycle bookkeeping belong to a mutex shared with the real-time thread. Where both are
 * needed, the loop's lock comes first.
 */
#include "Platform/AudioPlayer/PipeWireOutput.h"

#include "Platform/AudioPlayer/AudioLog.h"
#include "Platform/AudioPlayer/SampleBuffer.h"

#include <spa/param/audio/format-utils.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>

namespace {

constexpr std::size_t frameSize = sizeof(std::int16_t);

// Holds the loop's lock for a scope. The loop's own thread has it while it runs callbacks, so code
// under a LoopLock never overlaps with onStreamState, onCoreError or deactivateNow.
class LoopLock {
public:
    explicit LoopLock(pw_thread_loop *loop) : loop(loop) { pw_thread_loop_lock(loop); }
    ~LoopLock() { pw_thread_loop_unlock(loop); }
    LoopLock(const LoopLock &) = delete;
    LoopLock &operator=(const LoopLock &) = delete;

private:
    pw_thread_loop *loop;
};

// On the clock PipeWire stamps its cycles with.
std::int64_t nowNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Keys further apart than this never meet in one cycle unless the graph stalls
// that long, and then the later one had better not wait for its place.
constexpr std::int64_t keptApartWithin = 100'000'000;

// Multiplied before it is divided, so a rate that is no multiple of 1000 loses less than one
// frame.
std::int64_t framesIn(std::chrono::milliseconds duration)
{
    return duration.count() * SampleBuffer::sampleRate / 1000;
}

} // namespace

PipeWireOutput::PipeWireOutput(const AudioOutputSettings &settings) : settings(settings) {}

PipeWireOutput::~PipeWireOutput()
{
    // Without a loop there is no pw_init left to undo: connect undoes its own when it fails.
    if (!loop)
        return;
    {
        LoopLock lock(loop);
        dropConnection();
    }
    // The lock must be free by now: stopping waits for the loop's thread, which needs the lock to
    // finish its turn.
    pw_thread_loop_stop(loop);
    pw_thread_loop_destroy(loop);
    pw_deinit();
}

bool PipeWireOutput::connect()
{
    // Made once and kept through disconnect, so connecting again only makes what hangs on it.
    if (!loop) {
        pw_init(nullptr, nullptr);
        loop = pw_thread_loop_new("thrumwicks-pipewire", nullptr);
        if (!loop || pw_thread_loop_start(loop) < 0) {
            if (loop)
                pw_thread_loop_destroy(loop);
            loop = nullptr;
            pw_deinit();
            return false;
        }
    }
    LoopLock lock(loop);
    if (core && !coreLost)
        return true;
    // After a loss the old stream, core and context are still here, and must go before their
    // pointers are overwritten.
    dropConnection();
    context = pw_context_new(pw_thread_loop_get_loop(loop), nullptr, 0);
    if (context)
        core = pw_context_connect(context, pw_properties_new(PW_KEY_APP_NAME, "Thrumwicks", nullptr), 0);
    // Covers a failed context too, as dropConnection left the core null.
    if (!core) {
        dropConnection();
        return false;
    }
    // PipeWire keeps a pointer to this table rather than a copy, so it must outlive the listener.
    static const pw_core_events coreEvents = [] {
        pw_core_events events{};
        events.version = PW_VERSION_CORE_EVENTS;
        events.error = &PipeWireOutput::onCoreError;
        return events;
    }();
    pw_core_add_listener(core, &coreListener, &coreEvents, this);
    if (!makeStream()) {
        dropConnection();
        return false;
    }
    return true;
}

void PipeWireOutput::disconnect()
{
    if (!loop)
        return;
    LoopLock lock(loop);
    dropConnection();
    // Sounds of the lost connection are dropped rather than played late.
    const std::lock_guard guard(mixing);
    mixer.silenceAll();
}

bool PipeWireOutput::makeStream()
{
    const std::string latency = std::to_string(cycleFrames) + "/" + std::to_string(SampleBuffer::sampleRate);
    pw_properties *properties = pw_properties_new(PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Playback",
                                                  PW_KEY_NODE_LATENCY, latency.c_str(), nullptr);
    stream = pw_stream_new(core, "Key sounds", properties);
    if (!stream)
        return false;
    static const pw_stream_events events = [] {
        pw_stream_events events{};
        events.version = PW_VERSION_STREAM_EVENTS;
        events.state_changed = &PipeWireOutput::onStreamState;
        events.process = &PipeWireOutput::onProcess;
        return events;
    }();
    pw_stream_add_listener(stream, &streamListener, &events, this);

    std::uint8_t podBuffer[256];
    spa_pod_builder builder{};
    spa_pod_builder_init(&builder, podBuffer, sizeof podBuffer);
    spa_audio_info_raw format{};
    format.format = SPA_AUDIO_FORMAT_S16;
    format.rate = SampleBuffer::sampleRate;
    format.channels = 1;
    format.position[0] = SPA_AUDIO_CHANNEL_MONO;
    const spa_pod *params[] = {spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &format)};
    warmedUp = false;
    nodeId = UINT32_MAX;
    {
        const std::lock_guard guard(mixing);
        // Matches the inactive flag below: the stream is not scheduled until activate is called.
        active = false;
        idleNoticed = false;
    }
    // The process callback runs on PipeWire's real-time thread, in the cycle
    // before the one that plays what it renders.
    const auto flags = static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_INACTIVE
                                                    | PW_STREAM_FLAG_MAP_BUFFERS | PW_STREAM_FLAG_RT_PROCESS);
    ++streamsMade;
    return pw_stream_connect(stream, PW_DIRECTION_OUTPUT, PW_ID_ANY, flags, params, 1) == 0;
}

void PipeWireOutput::dropStream()
{
    streamReady = false;
    if (!stream)
        return;
    // Unhooked first, so that destroying the stream calls nothing back here.
    spa_hook_remove(&streamListener);
    // Waits for the real-time thread to leave the stream.
    pw_stream_destroy(stream);
    stream = nullptr;
}

void PipeWireOutput::dropConnection()
{
    // From the inside out: the stream lives on the core, and the core on the context.
    dropStream();
    if (core) {
        spa_hook_remove(&coreListener);
        pw_core_disconnect(core);
        core = nullptr;
    }
    coreLost = false;
    if (context) {
        pw_context_destroy(context);
        context = nullptr;
    }
}

void PipeWireOutput::addVoice(Voice *voice)
{
    const std::lock_guard guard(mixing);
    mixer.addVoice(voice);
}

// Once this returns, the real-time thread is not in the middle of mixing the voice.
void PipeWireOutput::removeVoice(Voice *voice)
{
    const std::lock_guard guard(mixing);
    mixer.removeVoice(voice);
}

void PipeWireOutput::setVolume(Voice &voice, float volume)
{
    const std::lock_guard guard(mixing);
    voice.volume = volume;
}

void PipeWireOutput::start(Voice &voice)
{
    if (!loop)
        return;
    LoopLock lock(loop);
    if (!stream || coreLost)
        return;
    // Found out under the mutex but acted on without it: makeStream locks it again, and dropStream
    // waits for the real-time thread, which may itself be waiting for it.
    bool stuck = false;
    {
        const std::lock_guard guard(mixing);
        const auto stuckAfter = std::chrono::nanoseconds(settings.stuckAfter).count();
        // Only an active stream can be stuck, since a resting one gets no cycles.
        stuck = active && nowNanoseconds() - lastCycleNanoseconds > stuckAfter;
    }
    if (stuck) {
        ++stuckStreams;
        qCWarning(audioLog) << "The sound stream stopped asking for sound; replacing it.";
        dropStream();
        if (!makeStream())
            return;
    }
    bool wasActive = false;
    {
        const std::lock_guard guard(mixing);
        // The next cycle renders from the write position: the sound starts there,
        // unless the sound started just before it still waits for that cycle too.
        // It then keeps the time between their keys, or keys pressed while the
        // graph is late would all start in the same cycle and sound as one.
        const std::int64_t now = nowNanoseconds();
        // Say the write position is 1000 and the rate 48000. If the last sound was placed at 1000,
        // 20 ms ago, this one goes 960 frames after it, to 1960. If that sound was placed at 999,
        // it has been rendered already and this one goes to 1000.
        std::int64_t frame = mixer.writePosition();
        if (latestStartFrame >= frame && now - latestStartTime < keptApartWithin)
            frame = std::max(frame, latestStartFrame + (now - latestStartTime) * SampleBuffer::sampleRate / 1000000000);
        latestStartFrame = frame;
        latestStartTime = now;
        mixer.start(voice, frame);
        latestSoundEnd = std::max(latestSoundEnd, voice.end());
        // Calls off a stop already asked for, as deactivateNow does nothing once this is clear.
        idleNoticed = false;
        wasActive = active;
    }
    // A stream replaced just above counts as inactive too, so it is activated here even before it
    // is ready.
    if (!wasActive) {
        ++uncorks;
        activate();
    }
}

void PipeWireOutput::activate()
{
    {
        const std::lock_guard guard(mixing);
        active = true;
        idleNoticed = false;
        // Zero means no cycle to compare with, so the rest before this is not counted as an
        // underflow.
        lastTicks = 0;
        // Gives the stream the full stuckAfter from now to ask for its first cycle.
        lastCycleNanoseconds = nowNanoseconds();
    }
    pw_stream_set_active(stream, true);
}

AudioOutputStatus PipeWireOutput::status() const
{
    AudioOutputStatus status;
    status.pipeWire = true;
    if (!loop)
        return status;
    LoopLock lock(loop);
    status.connected = core && !coreLost;
    status.streamReady = stream && streamReady;
    status.nodeId = status.streamReady ? nodeId : UINT32_MAX;
    status.streamsMade = streamsMade;
    status.stuckStreams = stuckStreams;
    status.uncorks = uncorks;
    const std::lock_guard guard(mixing);
    status.corked = !active;
    status.underflows = underflows;
    return status;
}

// Must never take the loop's lock: dropStream holds it while waiting for this thread to leave the
// stream. That wait is also what keeps the stream pointer valid here.
void PipeWireOutput::onProcess(void *userdata)
{
    auto *self = static_cast<PipeWireOutput *>(userdata);
    pw_buffer *buffer = pw_stream_dequeue_buffer(self->stream);
    if (!buffer)
        return;
    spa_data &data = buffer->buffer->datas[0];
    if (!data.data) {
        pw_stream_queue_buffer(self->stream, buffer);
        return;
    }
    // A request of 0 means PipeWire suggests no size, and the usual cycle is rendered, as far as
    // the buffer holds it.
    const std::uint64_t frames =
        std::min<std::uint64_t>(data.maxsize / frameSize, buffer->requested ? buffer->requested : cycleFrames);
    // Zeroed, so that if the time can't be read the denominator stays 0 and the check for missed
    // cycles is skipped.
    pw_time time{};
    pw_stream_get_time_n(self->stream, &time, sizeof time);
    {
        const std::lock_guard guard(self->mixing);
        // The graph's clock moved on further than our last cycle lasted: cycles went
        // by without us, and what sounded then came late, with a gap.
        if (self->lastTicks != 0 && time.rate.denom != 0 && time.ticks > self->lastTicks) {
            const double elapsed = double(time.ticks - self->lastTicks) * time.rate.num / time.rate.denom;
            const double expected = double(self->lastCycleFrames) / SampleBuffer::sampleRate;
            // At a rate of 48000, 256 frames last 5.3 ms and the limit is 9 ms: the next cycle on
            // time passes, while one missed cycle makes 10.7 ms and counts. A longer gap still
            // counts once.
            if (elapsed > 1.5 * expected + 0.001)
                ++self->underflows;
        }
        self->lastTicks = time.ticks;
        self->lastCycleFrames = frames;
        self->lastCycleNanoseconds = nowNanoseconds();
        self->mixer.mix(static_cast<std::int16_t *>(data.data), std::size_t(frames));
        const std::int64_t idleFrom = self->latestSoundEnd + framesIn(self->settings.idleBeforeCork);
        if (self->active && !self->idleNoticed && !self->mixer.anySounding() && self->mixer.writePosition() >= idleFrom) {
            // Asks once only, or each further idle cycle would queue another call before the loop
            // gets to the first.
            self->idleNoticed = true;
            // Stopping the stream is for the loop's thread.
            pw_loop_invoke(pw_thread_loop_get_loop(self->loop), &PipeWireOutput::deactivateNow, 0, nullptr, 0, false,
                           self);
        }
    }
    data.chunk->offset = 0;
    data.chunk->stride = frameSize;
    // Covers just what was rendered, 512 bytes for 256 frames, as the rest of the buffer may hold
    // old samples.
    data.chunk->size = std::uint32_t(frames * frameSize);
    pw_stream_queue_buffer(self->stream, buffer);
}

// Runs on the loop's thread, maybe after the stream that asked was replaced. makeStream clears
// both flags, so such a late call leaves the new stream alone.
int PipeWireOutput::deactivateNow(spa_loop *, bool, std::uint32_t, const void *, std::size_t, void *userdata)
{
    auto *self = static_cast<PipeWireOutput *>(userdata);
    if (!self->stream)
        return 0;
    {
        const std::lock_guard guard(self->mixing);
        // A sound started since the real-time thread asked keeps the stream going.
        if (!self->idleNoticed || !self->active)
            return 0;
        self->active = false;
        self->idleNoticed = false;
    }
    // The loop's lock is still held, so no start can come between clearing the flag and this call
    // and have its activation undone.
    pw_stream_set_active(self->stream, false);
    return 0;
}

void PipeWireOutput::onStreamState(void *userdata, pw_stream_state, pw_stream_state state, const char *error)
{
    auto *self = static_cast<PipeWireOutput *>(userdata);
    switch (state) {
    case PW_STREAM_STATE_PAUSED:
    case PW_STREAM_STATE_STREAMING:
        self->streamReady = true;
        self->nodeId = pw_stream_get_node_id(self->stream);
        // A new stream plays once at once, silence unless a sound waits, and stops
        // as any stream does once nothing sounds: linking it into the graph is then
        // paid before the first key.
        if (!self->warmedUp) {
            // Stopping brings the stream back to paused, and without this flag that would start it
            // again each time.
            self->warmedUp = true;
            self->activate();
        }
        break;
    case PW_STREAM_STATE_ERROR:
        qCWarning(audioLog) << "The PipeWire stream failed:" << (error ? error : "");
        self->streamReady = false;
        break;
    default:
        self->streamReady = false;
        break;
    }
}

void PipeWireOutput::onCoreError(void *userdata, std::uint32_t id, int, int res, const char *message)
{
    auto *self = static_cast<PipeWireOutput *>(userdata);
    if (id == PW_ID_CORE && res == -EPIPE) {
        qCDebug(audioLog) << "PipeWire went away:" << (message ? message : "");
        // Only noted here, inside the core's own callback. The next connect or disconnect, or the
        // destructor, takes the connection down, and until then start drops its sounds.
        self->coreLost = true;
        self->streamReady = false;
    }
}
