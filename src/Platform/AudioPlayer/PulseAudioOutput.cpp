#include "Platform/AudioPlayer/PulseAudioOutput.h"

#include "Platform/AudioPlayer/AudioLog.h"
#include "Platform/AudioPlayer/SampleBuffer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr pa_sample_spec sampleSpec{PA_SAMPLE_S16LE, SampleBuffer::sampleRate, 1};
constexpr std::size_t frameSize = sizeof(std::int16_t);

class Lock {
public:
    explicit Lock(pa_threaded_mainloop *mainloop) : mainloop(mainloop) { pa_threaded_mainloop_lock(mainloop); }
    ~Lock() { pa_threaded_mainloop_unlock(mainloop); }
    Lock(const Lock &) = delete;
    Lock &operator=(const Lock &) = delete;

private:
    pa_threaded_mainloop *mainloop;
};

void dropOperation(pa_operation *operation)
{
    if (operation)
        pa_operation_unref(operation);
}

std::int64_t framesIn(std::chrono::microseconds duration)
{
    return duration.count() * SampleBuffer::sampleRate / 1000000;
}

// How long after the last sound the server has read before its stream may go: what
// it read may still be in its sink's buffer.
constexpr std::chrono::milliseconds afterLastSound{100};

// A sound that waited for its place sounds late, and the next key's may go in at
// once: it then starts at least two thirds of the time between their keys after
// the late one, so that two keys never sound as one, and the lateness is made up
// within a few keys. Keys further apart than this are apart enough anyway.
constexpr pa_usec_t keptApartWithin = 100'000;

} // namespace

PulseAudioOutput::PulseAudioOutput(const AudioOutputSettings &settings, Handover handover)
    : settings(settings),
      handover(std::move(handover)),
      retryDelay(settings.firstRetry),
      streamTarget(settings.shortestTarget),
      wantedTarget(settings.shortestTarget)
{
    mainloop = pa_threaded_mainloop_new();
    if (!mainloop)
        return;
    api = pa_threaded_mainloop_get_api(mainloop);
    connectEvent = api->defer_new(api, &PulseAudioOutput::connectNow, this);
    reapEvent = api->defer_new(api, &PulseAudioOutput::reapNow, this);
    retryEvent = api->time_new(api, nullptr, &PulseAudioOutput::retryNow, this);
    api->defer_enable(connectEvent, 0);
    api->defer_enable(reapEvent, 0);
    if (pa_threaded_mainloop_start(mainloop) < 0) {
        pa_threaded_mainloop_free(mainloop);
        mainloop = nullptr;
        return;
    }
    Lock lock(mainloop);
    requestConnection();
}

PulseAudioOutput::~PulseAudioOutput()
{
    if (!mainloop)
        return;
    {
        Lock lock(mainloop);
        dropStream();
        dropContext();
        reap();
        api->defer_free(connectEvent);
        api->defer_free(reapEvent);
        api->time_free(retryEvent);
    }
    pa_threaded_mainloop_stop(mainloop);
    pa_threaded_mainloop_free(mainloop);
}

void PulseAudioOutput::addVoice(Voice *voice)
{
    if (!mainloop)
        return;
    Lock lock(mainloop);
    mixer.addVoice(voice);
}

void PulseAudioOutput::removeVoice(Voice *voice)
{
    if (!mainloop)
        return;
    Lock lock(mainloop);
    mixer.removeVoice(voice);
}

void PulseAudioOutput::prepare()
{
    if (!mainloop)
        return;
    Lock lock(mainloop);
    requestConnection();
}

void PulseAudioOutput::setVolume(Voice &voice, float volume)
{
    if (!mainloop)
        return;
    Lock lock(mainloop);
    voice.volume = volume;
}

void PulseAudioOutput::start(Voice &voice)
{
    if (!mainloop)
        return;
    Lock lock(mainloop);
    if (streamState == StreamState::running
        && pa_rtclock_now() - lastRequestTime >= pa_usec_t(settings.stuckAfter.count()) * 1000) {
        ++stuckStreams;
        qCWarning(audioLog) << "The sound stream stopped asking for sound; replacing it.";
        replaceStream();
    }
    // Under the lock the stream is either running, or it has not begun to: a play
    // that meets the cork finds the stream corked and uncorks it.
    if (streamState == StreamState::running)
        startOnRunningStream(voice);
    else
        mixer.start(voice, mixer.writePosition());
    latestSoundEnd = std::max(latestSoundEnd, voice.end());
    switch (streamState) {
    case StreamState::corked:
        ++uncorks;
        uncork();
        break;
    case StreamState::connecting:
        break;
    case StreamState::none:
        requestConnection();
        break;
    case StreamState::running:
        break;
    }
}

void PulseAudioOutput::startOnRunningStream(Voice &voice)
{
    // The sound goes where the server reads next, over what it has queued: the
    // queue from where the server read at its latest request is mixed again with
    // the sound in it and written at the server's own read index, so it can never
    // land where the server has already read. The server may have read on by a
    // block since, unseen; the new sound then still starts where it reads, but
    // what was queued there lands that much later. Silence may; a sound still
    // playing would repeat a stretch, so with one playing the new sound waits
    // until the read index is known again: told by the server when its next read
    // is still well ahead, else at its next request. Waiting sounds keep the time
    // between their keys: each waits as far after the write position as its key
    // came after the latest request.
    const std::int64_t from = std::min(anchorFrame, mixer.writePosition());
    const pa_usec_t now = pa_rtclock_now();
    if (mixer.anyOtherSounding(voice, from)) {
        const auto sinceRequest = std::chrono::microseconds(now - lastRequestTime);
        mixer.start(voice, mixer.writePosition() + framesIn(sinceRequest));
        if (!placeAtNextRequest)
            firstWaitingTime = now;
        lastWaitingTime = now;
        placeAtNextRequest = true;
        if (nextReadFarOff())
            askWhereServerReads();
    } else {
        mixer.start(voice, from);
        latestStartFrame = from;
        latestStartTime = now;
        writeOver(from, PA_SEEK_RELATIVE_ON_READ, 0);
    }
}

AudioOutputStatus PulseAudioOutput::status() const
{
    AudioOutputStatus status;
    if (!mainloop)
        return status;
    Lock lock(mainloop);
    status.connected = link == Link::connected;
    status.streamReady = streamState == StreamState::corked || streamState == StreamState::running;
    status.corked = streamState != StreamState::running;
    status.sinkInputIndex = status.streamReady ? sinkInputIndex : PA_INVALID_INDEX;
    status.targetLengthUsec = std::uint32_t(streamTarget.count());
    status.wantedTargetLengthUsec = std::uint32_t(wantedTarget.count());
    status.underflows = underflows;
    status.streamsMade = streamsMade;
    status.stuckStreams = stuckStreams;
    status.uncorks = uncorks;
    return status;
}

void PulseAudioOutput::requestConnection()
{
    if (link != Link::disconnected)
        return;
    link = Link::connecting;
    api->time_restart(retryEvent, nullptr);
    // The connection is made on the main-loop thread, so the caller never waits for it.
    api->defer_enable(connectEvent, 1);
}

void PulseAudioOutput::connectNow(pa_mainloop_api *api, pa_defer_event *event, void *userdata)
{
    api->defer_enable(event, 0);
    auto *self = static_cast<PulseAudioOutput *>(userdata);
    if (self->link != Link::connecting || self->context)
        return;
    self->context = pa_context_new(api, "Thrumwicks");
    if (!self->context) {
        self->fail();
        return;
    }
    pa_context_set_state_callback(self->context, &PulseAudioOutput::onContextState, self);
    // Never start a server of our own: without one, sounds wait until one appears.
    if (pa_context_connect(self->context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        self->fail();
}

void PulseAudioOutput::retryNow(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *userdata)
{
    static_cast<PulseAudioOutput *>(userdata)->requestConnection();
}

void PulseAudioOutput::onContextState(pa_context *context, void *userdata)
{
    auto *self = static_cast<PulseAudioOutput *>(userdata);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        self->link = Link::connected;
        self->outageReported = false;
        self->retryDelay = self->settings.firstRetry;
        qCDebug(audioLog) << "Connected to" << pa_context_get_server(context);
        self->serverReadsOnRequest = false;
        // The stream waits for the server's name: PipeWire's is played natively.
        if (pa_operation *operation = pa_context_get_server_info(context, &PulseAudioOutput::onServerInfo, self))
            pa_operation_unref(operation);
        else
            self->connectStream();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        self->fail();
        break;
    default:
        break;
    }
}

pa_buffer_attr PulseAudioOutput::bufferAttributes(std::chrono::microseconds target) const
{
    pa_buffer_attr attributes;
    attributes.maxlength = attributes.fragsize = static_cast<std::uint32_t>(-1);
    attributes.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(pa_usec_t(target.count()), &sampleSpec));
    attributes.minreq = static_cast<std::uint32_t>(pa_usec_to_bytes(pa_usec_t(target.count()) / 5, &sampleSpec));
    // Play as soon as there is a frame: a larger prebuf may exceed what the server
    // asks for, and the stream would then wait uncorked for sound that never comes.
    attributes.prebuf = frameSize;
    return attributes;
}

void PulseAudioOutput::connectStream()
{
    stream = pa_stream_new(context, "Key sounds", &sampleSpec, nullptr);
    if (!stream) {
        fail();
        return;
    }
    ++streamsMade;
    streamState = StreamState::connecting;
    streamTarget = wantedTarget;
    pa_stream_set_state_callback(stream, &PulseAudioOutput::onStreamState, this);
    pa_stream_set_write_callback(stream, &PulseAudioOutput::onWrite, this);
    pa_stream_set_underflow_callback(stream, &PulseAudioOutput::onUnderflow, this);
    const pa_buffer_attr attributes = bufferAttributes(streamTarget);
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY);
    if (pa_stream_connect_playback(stream, nullptr, &attributes, flags, nullptr, nullptr) < 0)
        fail();
}

void PulseAudioOutput::onStreamState(pa_stream *stream, void *userdata)
{
    auto *self = static_cast<PulseAudioOutput *>(userdata);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        self->streamState = StreamState::corked;
        self->sinkInputIndex = pa_stream_get_index(stream);
        // A new stream plays at once, a waiting sound or else silence, and corks as
        // any stream does once nothing sounds: the server takes some 30 ms to start
        // reading a stream it has never played, and that is paid now rather than by
        // the next key.
        self->uncork();
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        self->fail();
        break;
    default:
        break;
    }
}

void PulseAudioOutput::replaceStream()
{
    dropStream();
    if (link == Link::connected)
        connectStream();
}

void PulseAudioOutput::fail()
{
    const bool wasConnected = link == Link::connected;
    if (handedOver && handover.lost)
        handover.lost();
    handedOver = false;
    dropStream();
    dropContext();
    link = Link::disconnected;
    // Sounds of the lost connection are dropped rather than played late.
    mixer.silenceAll();
    if (!wasConnected && !outageReported) {
        outageReported = true;
        qCWarning(audioLog) << "No sound server was found; key sounds will start when one appears.";
    } else if (wasConnected) {
        qCDebug(audioLog) << "The sound server went away; connecting again.";
    }
    // On the wall clock, as the main loop's time events are: a retry may come early
    // or late when the clock is set, which costs nothing.
    timeval when{};
    pa_gettimeofday(&when);
    api->time_restart(retryEvent, pa_timeval_add(&when, pa_usec_t(retryDelay.count()) * 1000));
    const pa_usec_t now = pa_rtclock_now();
    if (wasConnected)
        lostAt = now;
    const bool justLost = lostAt != 0 && now - lostAt < pa_usec_t(settings.quickRetriesAfterLoss.count()) * 1000;
    if (!justLost)
        retryDelay = std::min(retryDelay * 2, settings.longestRetry);
}

void PulseAudioOutput::dropStream()
{
    streamState = StreamState::none;
    placeAtNextRequest = false;
    askedWhereServerReads = false;
    // A new stream is read at its own pace, learnt from its own requests.
    requestIntervals.fill(0);
    sinkInputIndex = PA_INVALID_INDEX;
    if (!stream)
        return;
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    pa_stream_set_underflow_callback(stream, nullptr, nullptr);
    // The stream may be inside a callback of its own: it is freed on the next turn.
    deadStreams.push_back(stream);
    stream = nullptr;
    api->defer_enable(reapEvent, 1);
}

void PulseAudioOutput::dropContext()
{
    if (!context)
        return;
    pa_context_set_state_callback(context, nullptr, nullptr);
    deadContexts.push_back(context);
    context = nullptr;
    api->defer_enable(reapEvent, 1);
}

void PulseAudioOutput::reapNow(pa_mainloop_api *api, pa_defer_event *event, void *userdata)
{
    api->defer_enable(event, 0);
    static_cast<PulseAudioOutput *>(userdata)->reap();
}

void PulseAudioOutput::reap()
{
    for (pa_stream *dead : deadStreams) {
        pa_stream_disconnect(dead);
        pa_stream_unref(dead);
    }
    deadStreams.clear();
    for (pa_context *dead : deadContexts) {
        pa_context_disconnect(dead);
        pa_context_unref(dead);
    }
    deadContexts.clear();
}

std::uint32_t PulseAudioOutput::streamTargetLengthBytes() const
{
    const pa_buffer_attr *attributes = pa_stream_get_buffer_attr(stream);
    return attributes ? attributes->tlength : bufferAttributes(streamTarget).tlength;
}

template <typename Fill>
void PulseAudioOutput::writeBlocks(std::size_t frames, Fill fill)
{
    while (frames > 0) {
        void *data = nullptr;
        std::size_t length = frames * frameSize;
        if (pa_stream_begin_write(stream, &data, &length) < 0 || !data || length < frameSize)
            return;
        length -= length % frameSize;
        fill(static_cast<std::int16_t *>(data), length / frameSize);
        if (!send(data, length))
            return;
        frames -= length / frameSize;
    }
}

void PulseAudioOutput::write(std::size_t frames)
{
    writeBlocks(frames, [this](std::int16_t *block, std::size_t count) { mixer.mix(block, count); });
}

void PulseAudioOutput::writeOver(std::int64_t from, pa_seek_mode_t seek, std::int64_t offset)
{
    nextSeek = seek;
    nextOffset = offset;
    writeBlocks(std::size_t(mixer.writePosition() - from), [this, &from](std::int16_t *block, std::size_t count) {
        mixer.render(block, from, count);
        from += std::int64_t(count);
    });
}

bool PulseAudioOutput::send(void *data, std::size_t length)
{
    // Each write follows the one before it in the server's buffer, but one placed
    // at the server's read index or at a known byte of its buffer: our frames and
    // the server's bytes then stay one timeline, also where the server has read on
    // past what we wrote.
    const pa_seek_mode_t seek = nextSeek;
    const std::int64_t offset = nextOffset;
    nextSeek = PA_SEEK_RELATIVE;
    nextOffset = 0;
    return pa_stream_write(stream, data, length, nullptr, offset, seek) >= 0;
}

void PulseAudioOutput::uncork()
{
    // Written at the server's read index, over the silence the stream corked with,
    // so the server reads it first: one target length of mix, or all it asked for
    // if more, so that it plays the sound at once and asks for the rest.
    anchorFrame = mixer.writePosition();
    lastRequestTime = pa_rtclock_now();
    nextSeek = PA_SEEK_RELATIVE_ON_READ;
    write(std::max<std::size_t>(streamTargetLengthBytes(), pa_stream_writable_size(stream)) / frameSize);
    streamState = StreamState::running;
    dropOperation(pa_stream_cork(stream, 0, nullptr, nullptr));
}

void PulseAudioOutput::cork()
{
    // Idle: a corked stream costs no wake-ups and lets the server suspend its sink.
    // The queue holds only silence by now, and the next sound is written over it at
    // the server's read index. The server takes the cork and a racing play's write
    // and uncork in that order, so a play at this moment finds the stream either
    // still running or corked. (A flush here as well lost such a play now and then
    // on PipeWire.)
    streamState = StreamState::corked;
    placeAtNextRequest = false;
    dropOperation(pa_stream_cork(stream, 1, nullptr, nullptr));
}

void PulseAudioOutput::noteRequest(std::size_t bytes)
{
    // The server asks for what its queue lacks of the target length, so its read
    // index stood that much short of a full queue behind what we had written. A
    // server that went on reading through an underflow (PipeWire's does) asks for
    // more than the target length: it reads past what we wrote, and our timeline
    // skips ahead to it, or everything written would land where it has already read.
    // A sound waiting to be written goes along, rather than losing its head.
    const std::int64_t readFrame =
        mixer.writePosition() - (std::int64_t(streamTargetLengthBytes()) - std::int64_t(bytes)) / std::int64_t(frameSize);
    if (readFrame > mixer.writePosition()) {
        mixer.moveWaiting(readFrame);
        mixer.moveTo(readFrame);
        nextSeek = PA_SEEK_RELATIVE_ON_READ;
    }
    const pa_usec_t now = pa_rtclock_now();
    requestIntervals[nextRequestInterval] = now - lastRequestTime;
    nextRequestInterval = (nextRequestInterval + 1) % requestIntervals.size();
    lastRequestTime = now;
    anchorFrame = readFrame;
}

void PulseAudioOutput::adaptTarget(std::size_t framesWritten)
{
    cleanFrames += std::int64_t(framesWritten);
    if (cleanFrames < framesIn(settings.cleanBeforeShrink) || wantedTarget <= settings.shortestTarget)
        return;
    cleanFrames = 0;
    wantedTarget = std::max(wantedTarget / 2, settings.shortestTarget);
    qCDebug(audioLog) << "No underflow for a while: target length" << wantedTarget.count() << "us";
}

void PulseAudioOutput::onWrite(pa_stream *, std::size_t bytes, void *userdata)
{
    auto *self = static_cast<PulseAudioOutput *>(userdata);
    if (self->streamState != StreamState::running)
        return;
    self->noteRequest(bytes);
    if (self->placeAtNextRequest)
        self->placeWaiting(self->anchorFrame, PA_SEEK_RELATIVE_ON_READ, 0);
    // Judged by where the server reads, not by what was written: a sound still in
    // its queue has not been heard, and a stream dropped now would take it along.
    const std::int64_t heardUntil = self->anchorFrame;
    const bool silent = !self->mixer.anySounding() && heardUntil >= self->latestSoundEnd + framesIn(afterLastSound);
    const bool idle = silent && heardUntil >= self->latestSoundEnd + framesIn(self->settings.idleBeforeCork);
    // A new target length takes a new stream, made while nothing sounds.
    if (silent && self->wantedTarget != self->streamTarget) {
        self->replaceStream();
        return;
    }
    if (idle) {
        self->cork();
        return;
    }
    self->write(bytes / frameSize);
    self->adaptTarget(bytes / frameSize);
}

void PulseAudioOutput::askWhereServerReads()
{
    if (askedWhereServerReads)
        return;
    pa_operation *operation = pa_stream_update_timing_info(stream, &PulseAudioOutput::onTimingInfo, this);
    askedWhereServerReads = operation != nullptr;
    dropOperation(operation);
}

void PulseAudioOutput::onTimingInfo(pa_stream *stream, int success, void *userdata)
{
    auto *self = static_cast<PulseAudioOutput *>(userdata);
    if (stream != self->stream)
        return;
    self->askedWhereServerReads = false;
    if (!success || !self->placeAtNextRequest || self->streamState != StreamState::running)
        return;
    // The server's write index counts every byte we wrote, also those written since
    // we asked, unless one of them went to its read index: then only its next
    // request tells where it reads.
    const pa_timing_info *timing = pa_stream_get_timing_info(stream);
    if (!timing || timing->write_index_corrupt || timing->read_index_corrupt)
        return;
    const std::int64_t queued = (timing->write_index - timing->read_index) / std::int64_t(frameSize);
    const std::int64_t readFrame = self->mixer.writePosition() - queued;
    // Placed only where the server has not read since its latest request and will
    // not before the write arrives; else its next request comes soon and places them.
    if (queued < 0 || readFrame != self->anchorFrame || !self->nextReadFarOff())
        return;
    // What was queued is written again from the server's read index on, at that
    // very byte, with the waiting sounds in it from there.
    self->placeWaiting(readFrame, PA_SEEK_ABSOLUTE, timing->read_index);
}

void PulseAudioOutput::placeWaiting(std::int64_t frame, pa_seek_mode_t seek, std::int64_t offset)
{
    std::int64_t first = frame;
    const pa_usec_t sinceLatest = firstWaitingTime - latestStartTime;
    if (latestStartFrame >= 0 && sinceLatest < keptApartWithin) {
        const std::int64_t apart = framesIn(std::chrono::microseconds(sinceLatest)) * 2 / 3;
        // Within the queue: a sound past its end would still count as waiting.
        first = std::max(frame, std::min(latestStartFrame + apart, mixer.writePosition() - 1));
    }
    placeAtNextRequest = false;
    mixer.moveWaiting(first);
    latestStartFrame = first + framesIn(std::chrono::microseconds(lastWaitingTime - firstWaitingTime));
    latestStartTime = lastWaitingTime;
    writeOver(frame, seek, offset);
}

bool PulseAudioOutput::nextReadFarOff() const
{
    if (!serverReadsOnRequest)
        return false;
    // The server reads at least the shortest time between its latest requests
    // apart. The latest request came with its read, not late, unless it came
    // longer after the one before it than that; and a write sent now must still
    // arrive before the next read, with room for the trip.
    const pa_usec_t shortest = *std::min_element(requestIntervals.begin(), requestIntervals.end());
    const pa_usec_t latest = requestIntervals[(nextRequestInterval + requestIntervals.size() - 1) % requestIntervals.size()];
    const pa_usec_t guard = pa_usec_t(settings.placementGuard.count());
    const pa_usec_t sinceRequest = pa_rtclock_now() - lastRequestTime;
    return latest <= shortest + guard && sinceRequest + 2 * guard < shortest;
}

void PulseAudioOutput::onServerInfo(pa_context *context, const pa_server_info *info, void *userdata)
{
    auto *self = static_cast<PulseAudioOutput *>(userdata);
    if (context != self->context || self->link != Link::connected || self->stream || self->handedOver)
        return;
    // PulseAudio's sinks read a stream in blocks, each answered by a request, and
    // rewind to play what is written where they have read. PipeWire's Pulse service
    // reads every cycle of its graph, most of them unannounced, and never rewinds:
    // there a sound would wait behind the queue, so it goes to PipeWire itself.
    const bool pipeWire = info && info->server_name && std::strstr(info->server_name, "PipeWire");
    self->serverReadsOnRequest = info && !pipeWire;
    if (pipeWire && self->handover.toPipeWire && self->handover.toPipeWire()) {
        self->handedOver = true;
        qCDebug(audioLog) << "Playing through PipeWire";
        return;
    }
    self->connectStream();
}

void PulseAudioOutput::onUnderflow(pa_stream *, void *userdata)
{
    auto *self = static_cast<PulseAudioOutput *>(userdata);
    if (self->streamState != StreamState::running)
        return;
    ++self->underflows;
    self->cleanFrames = 0;
    if (self->wantedTarget != self->streamTarget || self->wantedTarget >= self->settings.longestTarget)
        return;
    self->wantedTarget = std::min(self->wantedTarget * 2, self->settings.longestTarget);
    qCDebug(audioLog) << "Underflow: target length" << self->wantedTarget.count() << "us";
}
