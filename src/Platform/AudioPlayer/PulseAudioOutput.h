#pragma once

#include "Platform/AudioPlayer/Voice.h"
#include "Platform/AudioPlayer/VoiceMixer.h"

#include <pulse/pulseaudio.h>

#include <cstdint>

// The one playback stream to the sound server, fed by our own mixer on the
// threaded main loop's thread. Connects on first need and again after the server
// went away; a voice started while no stream is up is kept only until the
// connection in progress fails. Corks itself after a second without sound.
// Every public function may be called from the Qt main thread; none blocks on the
// server.
class PulseAudioOutput {
public:
    PulseAudioOutput();
    ~PulseAudioOutput();
    PulseAudioOutput(const PulseAudioOutput &) = delete;
    PulseAudioOutput &operator=(const PulseAudioOutput &) = delete;

    void addVoice(Voice *voice);
    void removeVoice(Voice *voice);
    // Starts connecting when there is no stream.
    void prepare();
    void rewind(Voice &voice);
    void setVolume(Voice &voice, float volume);
    void start(Voice &voice);

private:
    enum class Link { idle, connecting, ready, failed };

    static void connectNow(pa_mainloop_api *api, pa_defer_event *event, void *userdata);
    static void tearDownNow(pa_mainloop_api *api, pa_defer_event *event, void *userdata);
    static void onContextState(pa_context *context, void *userdata);
    static void onStreamState(pa_stream *stream, void *userdata);
    static void onWrite(pa_stream *stream, std::size_t bytes, void *userdata);
    static void onUnderflow(pa_stream *stream, void *userdata);

    void requestConnection();
    void connectStream();
    void fail();
    void tearDown();
    void writeMixed(std::size_t bytes);
    void startCorkedStream();
    pa_buffer_attr bufferAttributes() const;

    pa_threaded_mainloop *mainloop = nullptr;
    pa_mainloop_api *api = nullptr;
    // Made once, and only switched on when needed, so that asking for a
    // connection from play() allocates nothing.
    pa_defer_event *connectEvent = nullptr;
    pa_defer_event *tearDownEvent = nullptr;
    pa_context *context = nullptr;
    pa_stream *stream = nullptr;
    Link link = Link::idle;
    bool corked = true;
    std::uint32_t targetLengthUsec;
    std::size_t idleFrames = 0;
    VoiceMixer mixer;
};
