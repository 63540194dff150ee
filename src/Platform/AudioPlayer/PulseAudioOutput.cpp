#include "Platform/AudioPlayer/PulseAudioOutput.h"

#include "Platform/AudioPlayer/SampleBuffer.h"

namespace {

constexpr pa_sample_spec sampleSpec{PA_SAMPLE_S16LE, SampleBuffer::sampleRate, 1};
// 10 ms and a 2 ms minimum request start clicks about 7 ms after the play, without
// underflow; a loaded machine that underflows gets up to 40 ms.
constexpr std::uint32_t startTargetLengthUsec = 10000;
constexpr std::uint32_t maxTargetLengthUsec = 40000;
constexpr std::size_t idleFramesBeforeCork = SampleBuffer::sampleRate;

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

} // namespace

PulseAudioOutput::PulseAudioOutput() : targetLengthUsec(startTargetLengthUsec)
{
    mainloop = pa_threaded_mainloop_new();
    if (!mainloop)
        return;
    api = pa_threaded_mainloop_get_api(mainloop);
    connectEvent = api->defer_new(api, &PulseAudioOutput::connectNow, this);
    tearDownEvent = api->defer_new(api, &PulseAudioOutput::tearDownNow, this);
    api->defer_enable(connectEvent, 0);
    api->defer_enable(tearDownEvent, 0);
    if (pa_threaded_mainloop_start(mainloop) < 0) {
        pa_threaded_mainloop_free(mainloop);
        mainloop = nullptr;
    }
}

PulseAudioOutput::~PulseAudioOutput()
{
    if (!mainloop)
        return;
    {
        Lock lock(mainloop);
        tearDown();
        api->defer_free(connectEvent);
        api->defer_free(tearDownEvent);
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

void PulseAudioOutput::rewind(Voice &voice)
{
    if (!mainloop)
        return;
    Lock lock(mainloop);
    voice.position = 0;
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
    // A voice still sounding starts over.
    if (voice.sounding)
        voice.position = 0;
    switch (link) {
    case Link::ready:
        voice.sounding = true;
        if (corked)
            startCorkedStream();
        break;
    case Link::connecting:
        voice.sounding = true;
        break;
    case Link::idle:
        voice.sounding = true;
        requestConnection();
        break;
    case Link::failed:
        break;
    }
}

void PulseAudioOutput::requestConnection()
{
    if (link != Link::idle)
        return;
    link = Link::connecting;
    // The connection is made on the main-loop thread, so the caller never waits for it.
    api->defer_enable(connectEvent, 1);
}

void PulseAudioOutput::connectNow(pa_mainloop_api *api, pa_defer_event *event, void *userdata)
{
    api->defer_enable(event, 0);
    auto *self = static_cast<PulseAudioOutput *>(userdata);
    self->context = pa_context_new(api, "Thrumwicks");
    if (!self->context) {
        self->fail();
        return;
    }
    pa_context_set_state_callback(self->context, &PulseAudioOutput::onContextState, self);
    // Never start a server of our own: without one, sounds are silent until it is back.
    if (pa_context_connect(self->context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        self->fail();
}

void PulseAudioOutput::onContextState(pa_context *context, void *userdata)
{
    auto *self = static_cast<PulseAudioOutput *>(userdata);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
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

pa_buffer_attr PulseAudioOutput::bufferAttributes() const
{
    pa_buffer_attr attributes;
    attributes.maxlength = attributes.prebuf = attributes.fragsize = static_cast<std::uint32_t>(-1);
    attributes.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(targetLengthUsec, &sampleSpec));
    attributes.minreq = static_cast<std::uint32_t>(pa_usec_to_bytes(targetLengthUsec / 5, &sampleSpec));
    return attributes;
}

void PulseAudioOutput::connectStream()
{
    stream = pa_stream_new(context, "Key sounds", &sampleSpec, nullptr);
    if (!stream) {
        fail();
        return;
    }
    pa_stream_set_state_callback(stream, &PulseAudioOutput::onStreamState, this);
    pa_stream_set_write_callback(stream, &PulseAudioOutput::onWrite, this);
    pa_stream_set_underflow_callback(stream, &PulseAudioOutput::onUnderflow, this);
    const pa_buffer_attr attributes = bufferAttributes();
    corked = true;
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY);
    if (pa_stream_connect_playback(stream, nullptr, &attributes, flags, nullptr, nullptr) < 0)
        fail();
}

void PulseAudioOutput::onStreamState(pa_stream *stream, void *userdata)
{
    auto *self = static_cast<PulseAudioOutput *>(userdata);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        self->link = Link::ready;
        if (self->mixer.anySounding())
            self->startCorkedStream();
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        self->fail();
        break;
    default:
        break;
    }
}

void PulseAudioOutput::fail()
{
    if (link == Link::failed)
        return;
    link = Link::failed;
    // Sounds of the lost connection are dropped rather than played late.
    mixer.silenceAll();
    // Freed on a later turn: the context and stream may be inside their own callbacks.
    api->defer_enable(tearDownEvent, 1);
}

void PulseAudioOutput::tearDownNow(pa_mainloop_api *api, pa_defer_event *event, void *userdata)
{
    api->defer_enable(event, 0);
    static_cast<PulseAudioOutput *>(userdata)->tearDown();
}

void PulseAudioOutput::tearDown()
{
    if (stream) {
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        pa_stream_set_underflow_callback(stream, nullptr, nullptr);
        pa_stream_disconnect(stream);
        pa_stream_unref(stream);
        stream = nullptr;
    }
    if (context) {
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_disconnect(context);
        pa_context_unref(context);
        context = nullptr;
    }
    link = Link::idle;
    corked = true;
}

void PulseAudioOutput::writeMixed(std::size_t bytes)
{
    while (bytes > 0) {
        void *data = nullptr;
        std::size_t length = bytes;
        if (pa_stream_begin_write(stream, &data, &length) < 0 || !data || length == 0)
            return;
        length -= length % sizeof(std::int16_t);
        const std::size_t frames = length / sizeof(std::int16_t);
        if (mixer.mix(static_cast<std::int16_t *>(data), frames))
            idleFrames = 0;
        else
            idleFrames += frames;
        if (pa_stream_write(stream, data, length, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return;
        bytes -= std::min(bytes, length);
    }
}

void PulseAudioOutput::startCorkedStream()
{
    // One target length of mixed sound goes ahead of the uncork, so the server
    // starts playing it at once.
    const pa_buffer_attr *attributes = pa_stream_get_buffer_attr(stream);
    writeMixed(attributes ? attributes->tlength : bufferAttributes().tlength);
    idleFrames = 0;
    corked = false;
    dropOperation(pa_stream_cork(stream, 0, nullptr, nullptr));
}

void PulseAudioOutput::onWrite(pa_stream *stream, std::size_t bytes, void *userdata)
{
    auto *self = static_cast<PulseAudioOutput *>(userdata);
    if (self->corked)
        return;
    if (self->idleFrames >= idleFramesBeforeCork && !self->mixer.anySounding()) {
        // Idle: a corked stream costs no wake-ups and lets the server suspend its sink.
        self->corked = true;
        dropOperation(pa_stream_cork(stream, 1, nullptr, nullptr));
        dropOperation(pa_stream_flush(stream, nullptr, nullptr));
        return;
    }
    self->writeMixed(bytes);
}

void PulseAudioOutput::onUnderflow(pa_stream *stream, void *userdata)
{
    auto *self = static_cast<PulseAudioOutput *>(userdata);
    if (self->targetLengthUsec >= maxTargetLengthUsec)
        return;
    self->targetLengthUsec *= 2;
    const pa_buffer_attr attributes = self->bufferAttributes();
    dropOperation(pa_stream_set_buffer_attr(stream, &attributes, nullptr, nullptr));
}
