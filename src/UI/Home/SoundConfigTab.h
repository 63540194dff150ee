#pragma once

// The two panels of the sound studio card, in the order of its tab bar.
enum class SoundConfigTab {
    keySounds,
    specialKeys,
};
