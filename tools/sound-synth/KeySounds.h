#pragma once

#include "Dsp.h"

// Key presses, each at most 150 ms: the system key and the three packs.
namespace KeySounds {

Dsp::Signal systemKey();

Dsp::Signal mechanicalDefault();
Dsp::Signal mechanicalSpace();
Dsp::Signal mechanicalDelete();

Dsp::Signal typewriterDefault();
Dsp::Signal typewriterSpace();
Dsp::Signal typewriterReturn();
Dsp::Signal typewriterDelete();

Dsp::Signal softTouchSpace();
Dsp::Signal softTouchReturn();
Dsp::Signal softTouchDelete();

} // namespace KeySounds
