#pragma once

#include <chrono>

// How the output to the sound server behaves, whichever way it plays.
struct AudioOutputSettings {
    // How long the stream runs on without sound before it corks.
    std::chrono::milliseconds idleBeforeCork{1000};
    // Through the Pulse protocol: the target length a stream starts with and comes
    // back to, and the most it grows to. At 10 ms PulseAudio ran dry now and then
    // without reporting an underflow, and the sound then being written was lost.
    std::chrono::microseconds shortestTarget{20000};
    std::chrono::microseconds longestTarget{80000};
    // Running time without underflow after which a grown target length halves.
    std::chrono::milliseconds cleanBeforeShrink{30000};
    // A sound that meets another one playing goes in at once only if the server's
    // next read is due at least twice this much later, once for a request that
    // came late and once for the trip of the write; else it waits for that
    // read's request.
    std::chrono::microseconds placementGuard{1500};
    // How long a running stream may go without being asked for sound before it counts as stuck.
    std::chrono::milliseconds stuckAfter{500};
    // The first and the longest wait before connecting again while there is no server.
    std::chrono::milliseconds firstRetry{250};
    std::chrono::milliseconds longestRetry{4000};
    // For this long after a server went away the waits stay the first one: a
    // server that went away is mostly one being restarted, and keys pressed once
    // it is back should sound. (PipeWire took 2.5 s to stop and start again.)
    std::chrono::milliseconds quickRetriesAfterLoss{10000};
};
