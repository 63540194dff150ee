#pragma once

#include "Dsp.h"

// The playful system sounds, each at most 800 ms.
namespace EffectSounds {

Dsp::Signal balloon();
Dsp::Signal carHorn();
Dsp::Signal coinCollecting();
Dsp::Signal dogBarking();
Dsp::Signal donkey();
Dsp::Signal glass();
Dsp::Signal phoneDial();
Dsp::Signal partyHorn();
Dsp::Signal punch();
Dsp::Signal rubberToy();
Dsp::Signal sneeze();
Dsp::Signal rubberChicken();

} // namespace EffectSounds
