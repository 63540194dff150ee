#pragma once

#include "common/SinkCapture.h"

#include <cstddef>
#include <vector>

// Whether the capture holds the sound from the onset on, sample for sample at one
// gain (within 16-bit rounding and a small share of noise), from its first sample:
// a sound whose head was cut or that a gap broke fails. The gain must lie within a
// quarter of the expected one.
bool playedWhole(const SinkCapture &capture, std::size_t onset, const std::vector<float> &sound, double expectedGain);
