#pragma once

#include <sys/types.h>

#include <vector>

// CPU time (user and system, all threads) a process has used so far, in seconds; NaN once it is gone.
double processCpuSeconds(pid_t pid);

// Its resident memory (VmRSS) in kB; -1 once it is gone.
long residentKilobytes(pid_t pid);

// The processes of the with-servers session's sound server (PulseAudio, or PipeWire's three).
std::vector<pid_t> sessionSoundServerPids();
// Their CPU time together, in seconds; NaN for none.
double processesCpuSeconds(const std::vector<pid_t> &pids);
