/*
 * Looks up the core's key code for an evdev code in an array built at compile time. The pairs are
 * kept as a list, makeTable() spreads them over an array indexed by evdev code, and
 * keyCodeForEvdevCode() reads one entry after a range check.
 */
#include "Platform/KeyEvents/KeyCodeTranslation.h"

#include <linux/input-event-codes.h>

#include <array>
#include <utility>

namespace {

// Evdev code first, key code second. Two evdev codes may share a key code, as F13 and Print Screen
// share 105, but an evdev code listed twice would keep only its last key code.
constexpr std::pair<int, qint16> keyCodes[] = {
    {KEY_A, 0}, {KEY_S, 1}, {KEY_D, 2}, {KEY_F, 3}, {KEY_H, 4}, {KEY_G, 5},
    {KEY_Z, 6}, {KEY_X, 7}, {KEY_C, 8}, {KEY_V, 9}, {KEY_102ND, 10}, {KEY_B, 11},
    {KEY_Q, 12}, {KEY_W, 13}, {KEY_E, 14}, {KEY_R, 15}, {KEY_Y, 16}, {KEY_T, 17},
    {KEY_1, 18}, {KEY_2, 19}, {KEY_3, 20}, {KEY_4, 21}, {KEY_6, 22}, {KEY_5, 23},
    {KEY_EQUAL, 24}, {KEY_9, 25}, {KEY_7, 26}, {KEY_MINUS, 27}, {KEY_8, 28}, {KEY_0, 29},
    {KEY_RIGHTBRACE, 30}, {KEY_O, 31}, {KEY_U, 32}, {KEY_LEFTBRACE, 33}, {KEY_I, 34},
    {KEY_P, 35}, {KEY_ENTER, 36}, {KEY_L, 37}, {KEY_J, 38}, {KEY_APOSTROPHE, 39},
    {KEY_K, 40}, {KEY_SEMICOLON, 41}, {KEY_BACKSLASH, 42}, {KEY_COMMA, 43},
    {KEY_SLASH, 44}, {KEY_N, 45}, {KEY_M, 46}, {KEY_DOT, 47}, {KEY_TAB, 48},
    {KEY_SPACE, 49}, {KEY_GRAVE, 50}, {KEY_BACKSPACE, 51}, {KEY_ESC, 53},

    {KEY_KPDOT, 65}, {KEY_KPASTERISK, 67}, {KEY_KPPLUS, 69}, {KEY_NUMLOCK, 71},
    {KEY_KPSLASH, 75}, {KEY_KPENTER, 76}, {KEY_KPMINUS, 78}, {KEY_KPEQUAL, 81},
    {KEY_KP0, 82}, {KEY_KP1, 83}, {KEY_KP2, 84}, {KEY_KP3, 85}, {KEY_KP4, 86},
    {KEY_KP5, 87}, {KEY_KP6, 88}, {KEY_KP7, 89}, {KEY_KP8, 91}, {KEY_KP9, 92},
    {KEY_KPCOMMA, 95}, {KEY_KPJPCOMMA, 95},

    // The keys of Japanese layouts that type characters or switch the input mode.
    {KEY_YEN, 93}, {KEY_RO, 94}, {KEY_HANJA, 102}, {KEY_HANGEUL, 104},

    {KEY_F1, 122}, {KEY_F2, 120}, {KEY_F3, 99}, {KEY_F4, 118}, {KEY_F5, 96},
    {KEY_F6, 97}, {KEY_F7, 98}, {KEY_F8, 100}, {KEY_F9, 101}, {KEY_F10, 109},
    {KEY_F11, 103}, {KEY_F12, 111}, {KEY_F13, 105}, {KEY_F14, 107}, {KEY_F15, 113},
    {KEY_F16, 106}, {KEY_F17, 64}, {KEY_F18, 79}, {KEY_F19, 80}, {KEY_F20, 90},
    // Print Screen, Scroll Lock and Pause sit where F13 to F15 are on a full keyboard.
    {KEY_SYSRQ, 105}, {KEY_SCROLLLOCK, 107}, {KEY_PAUSE, 113},

    {KEY_INSERT, 114}, {KEY_HELP, 114}, {KEY_HOME, 115}, {KEY_PAGEUP, 116},
    {KEY_DELETE, 117}, {KEY_END, 119}, {KEY_PAGEDOWN, 121}, {KEY_COMPOSE, 110},
    {KEY_LEFT, 123}, {KEY_RIGHT, 124}, {KEY_DOWN, 125}, {KEY_UP, 126},
};

// Every mapped code is below 256; a lookup then costs one index.
constexpr std::size_t tableSize = 256;

constexpr std::array<qint16, tableSize> makeTable()
{
    std::array<qint16, tableSize> table{};
    // Unmapped entries need a value of their own, as 0 is the key code of KEY_A.
    table.fill(-1);
    // at() checks the index, so a pair with an evdev code of 256 or more stops the build instead
    // of writing past the end.
    for (const auto &[evdevCode, keyCode] : keyCodes)
        table.at(static_cast<std::size_t>(evdevCode)) = keyCode;
    return table;
}

constexpr std::array<qint16, tableSize> table = makeTable();

} // namespace

std::optional<qint64> keyCodeForEvdevCode(int evdevCode)
{
    // An X keycode below 8 arrives here as a negative number, once the offset is taken off.
    if (evdevCode < 0 || static_cast<std::size_t>(evdevCode) >= tableSize)
        return std::nullopt;
    const qint16 keyCode = table[static_cast<std::size_t>(evdevCode)];
    if (keyCode < 0)
        return std::nullopt;
    return keyCode;
}
