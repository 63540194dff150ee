#pragma once

// The one clock that stamps both the events a benchmark causes and the samples it records.
double monotonicSeconds();
void sleepSeconds(double seconds);
void sleepUntil(double moment);
