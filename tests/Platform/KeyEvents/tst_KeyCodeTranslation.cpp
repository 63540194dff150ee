/*
 * Checks keyCodeForEvdevCode against a table of Linux input codes and the key codes expected for
 * them. Each table row becomes a named QTest row, and a single comparison serves both the
 * translated keys and those that must give no result.
 */
#include "Platform/KeyEvents/KeyCodeTranslation.h"

#include <QTest>

#include <linux/input-event-codes.h>

class KeyCodeTranslationTest : public QObject {
    Q_OBJECT

private slots:
    void translates_data()
    {
        // The column is a plain int so that it can also carry inputs no key has, such as -1 and 1
        // << 20.
        QTest::addColumn<int>("evdevCode");
        // -1: the key raises no key-down.
        QTest::addColumn<qint64>("keyCode");

        // The expected codes follow no arithmetic order: 5 gives 23 but 6 gives 22, so
        // neighbouring keys need rows of their own. Two inputs may share a result, as Insert and
        // Help do with 114. The last rows probe the limits, with a negative code, 256 and a far
        // larger one, none of which may yield a key code.
        const struct {
            const char *name;
            int evdevCode;
            qint64 keyCode;
        } rows[] = {
            {"Return", KEY_ENTER, 36},
            {"keypad Enter", KEY_KPENTER, 76},
            {"Space", KEY_SPACE, 49},
            {"Backspace", KEY_BACKSPACE, 51},
            {"forward delete", KEY_DELETE, 117},
            {"Tab", KEY_TAB, 48},
            {"Escape", KEY_ESC, 53},
            {"A", KEY_A, 0},
            {"S", KEY_S, 1},
            {"Q", KEY_Q, 12},
            {"Y", KEY_Y, 16},
            {"T", KEY_T, 17},
            {"M", KEY_M, 46},
            {"1", KEY_1, 18},
            {"5", KEY_5, 23},
            {"6", KEY_6, 22},
            {"0", KEY_0, 29},
            {"minus", KEY_MINUS, 27},
            {"grave", KEY_GRAVE, 50},
            {"backslash", KEY_BACKSLASH, 42},
            {"slash", KEY_SLASH, 44},
            {"ISO extra key", KEY_102ND, 10},
            {"F1", KEY_F1, 122},
            {"F5", KEY_F5, 96},
            {"F12", KEY_F12, 111},
            {"F13", KEY_F13, 105},
            {"F20", KEY_F20, 90},
            {"Left", KEY_LEFT, 123},
            {"Right", KEY_RIGHT, 124},
            {"Down", KEY_DOWN, 125},
            {"Up", KEY_UP, 126},
            {"Home", KEY_HOME, 115},
            {"End", KEY_END, 119},
            {"Page Up", KEY_PAGEUP, 116},
            {"Page Down", KEY_PAGEDOWN, 121},
            {"Insert", KEY_INSERT, 114},
            {"Help", KEY_HELP, 114},
            {"keypad 0", KEY_KP0, 82},
            {"keypad 7", KEY_KP7, 89},
            {"keypad 8", KEY_KP8, 91},
            {"keypad minus", KEY_KPMINUS, 78},
            {"keypad plus", KEY_KPPLUS, 69},
            {"keypad dot", KEY_KPDOT, 65},

            {"left Shift", KEY_LEFTSHIFT, -1},
            {"right Shift", KEY_RIGHTSHIFT, -1},
            {"left Control", KEY_LEFTCTRL, -1},
            {"right Control", KEY_RIGHTCTRL, -1},
            {"Alt", KEY_LEFTALT, -1},
            {"AltGr", KEY_RIGHTALT, -1},
            {"Super", KEY_LEFTMETA, -1},
            {"right Super", KEY_RIGHTMETA, -1},
            {"Caps Lock", KEY_CAPSLOCK, -1},
            {"Fn", KEY_FN, -1},
            {"mute", KEY_MUTE, -1},
            {"volume up", KEY_VOLUMEUP, -1},
            {"play", KEY_PLAYPAUSE, -1},
            {"left mouse button", BTN_LEFT, -1},
            {"reserved", KEY_RESERVED, -1},
            {"negative", -1, -1},
            {"past the table", 256, -1},
            {"far out", 1 << 20, -1},
        };
        for (const auto &row : rows)
            QTest::newRow(row.name) << row.evdevCode << row.keyCode;
    }

    void translates()
    {
        QFETCH(int, evdevCode);
        QFETCH(qint64, keyCode);
        // An empty result becomes -1 for the comparison. Zero could not serve as that marker,
        // because it is the valid code for A; a translation that returned 0 for an unknown key
        // would therefore fail here.
        QCOMPARE(keyCodeForEvdevCode(evdevCode).value_or(-1), keyCode);
    }
};

QTEST_GUILESS_MAIN(KeyCodeTranslationTest)
#include "tst_KeyCodeTranslation.moc"
