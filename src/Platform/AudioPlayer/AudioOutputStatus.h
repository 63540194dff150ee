#pragma once

#include <cstdint>

// What the output believes of its stream, for tests to hold against the server.
struct AudioOutputStatus {
    bool connected = false;
    // Whether the sound goes to PipeWire natively rather than through the Pulse protocol.
    bool pipeWire = false;
    bool streamReady = false;
    bool corked = true;
    // The stream's number among the server's sink inputs, as its Pulse protocol lists them.
    std::uint32_t sinkInputIndex = UINT32_MAX;
    // Played natively: the stream's node in PipeWire's graph.
    std::uint32_t nodeId = UINT32_MAX;
    std::uint32_t targetLengthUsec = 0;
    std::uint32_t wantedTargetLengthUsec = 0;
    int underflows = 0;
    int streamsMade = 0;
    int stuckStreams = 0;
    // Plays that found the stream corked and uncorked it.
    int uncorks = 0;
};
