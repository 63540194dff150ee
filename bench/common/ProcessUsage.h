#pragma once

#include <sys/types.h>

// CPU time (user and system, all threads) a process has used so far, in seconds; NaN once it is gone.
double processCpuSeconds(pid_t pid);

// Its resident memory (VmRSS) in kB; -1 once it is gone.
long residentKilobytes(pid_t pid);

// The PulseAudio server of the with-servers session, or -1.
pid_t sessionSoundServerPid();
