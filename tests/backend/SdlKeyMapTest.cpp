/*
 * Checks the two functions that turn SDL's key data into the codes and shift states a form
 * receives, calling them directly with constants, so no window, event queue or SDL start-up is
 * needed. One takes a key's place, its layout character and the modifiers held, and is run over a
 * table that holds a row per case. The other takes the modifiers alone and is checked with a few
 * direct calls. NumLock is where the two part: it changes which code a keypad key gets, yet must
 * not show in the shift state.
 */
#include "KeyCodes.h"
#include "SdlKeyMap.h"
#include <gtest/gtest.h>

namespace {

// One row of the table below: the three inputs of a key press and the code expected for it. Rows
// are filled by position, so the order of the fields matters. Modifiers and Key have the same
// type, and swapping those two in a row would still compile.
struct KeyCase {
    // Shown only when the row fails. All rows share one expectation, so this text is what tells
    // them apart and should be unique.
    const char* Name;
    // Decides the code where the character cannot: SDL_SCANCODE_P with the Cyrillic 0x0437 expects
    // vkP, while the same scancode with SDLK_l expects vkL. The digit row also goes by place, so
    // SDL_SCANCODE_2 expects vk2 with SDLK_AT and with 0xE9.
    SDL_Scancode Scancode;
    // For a key that prints a character SDL uses the unshifted character's Unicode value, which is
    // why some rows give a bare number: 0xE4 is the a umlaut, 0x0437 a Cyrillic letter.
    SDL_Keycode Keycode;
    // KMOD_ bits, joined with | when several are on. In these rows only KMOD_NUM changes the
    // result: keypad 4 expects vkNumpad4 with it and vkLeft without, while Shift and Caps Lock
    // leave the code as it was.
    uint16_t Modifiers;
    // Zero means the key has no code, and the backend's loop delivers no such key to the form.
    // Different keys may share a code, as both Enter keys expect vkReturn, so a code cannot be
    // traced back to one key.
    uint16_t Key;
};

// The scancode is where the key sits on a US board; the keycode is what the
// layout prints on it. The expected code is the one Windows gives the key.
const KeyCase kKeys[] = {
    {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, vkReturn},
    {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NONE, vkReturn},
    {"Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, vkEscape},
    {"Space", SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_NONE, vkSpace},
    {"Left", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_NONE, vkLeft},
    {"Up", SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE, vkUp},
    {"Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_NONE, vkRight},
    {"Down", SDL_SCANCODE_DOWN, SDLK_DOWN, KMOD_NONE, vkDown},
    {"Shift", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, vkShift},
    {"F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_NONE, vkF1},

    // The digit row gives digits on every layout and with Shift held.
    {"1", SDL_SCANCODE_1, SDLK_1, KMOD_NONE, vk1},
    {"2", SDL_SCANCODE_2, SDLK_2, KMOD_NONE, vk2},
    {"3", SDL_SCANCODE_3, SDLK_3, KMOD_NONE, vk3},
    {"9", SDL_SCANCODE_9, SDLK_9, KMOD_NONE, vk9},
    {"0", SDL_SCANCODE_0, SDLK_0, KMOD_NONE, vk0},
    {"Shift+2", SDL_SCANCODE_2, SDLK_AT, KMOD_LSHIFT, vk2},
    {"AZERTY 1 (&)", SDL_SCANCODE_1, SDLK_AMPERSAND, KMOD_NONE, vk1},
    {"AZERTY 2 (e acute)", SDL_SCANCODE_2, 0xE9, KMOD_NONE, vk2},
    {"AZERTY 3 (\")", SDL_SCANCODE_3, SDLK_QUOTEDBL, KMOD_NONE, vk3},

    // Letters follow the layout's character.
    {"P", SDL_SCANCODE_P, SDLK_p, KMOD_NONE, vkP},
    {"Q", SDL_SCANCODE_Q, SDLK_q, KMOD_NONE, vkQ},
    {"Caps Lock on, Q", SDL_SCANCODE_Q, SDLK_q, KMOD_CAPS, vkQ},
    {"Dvorak apostrophe on the US Q key", SDL_SCANCODE_Q, SDLK_QUOTE, KMOD_NONE, vkOem7},
    {"Dvorak Q on the US X key", SDL_SCANCODE_X, SDLK_q, KMOD_NONE, vkQ},
    {"Dvorak L on the US P key", SDL_SCANCODE_P, SDLK_l, KMOD_NONE, vkL},
    {"Dvorak P on the US R key", SDL_SCANCODE_R, SDLK_p, KMOD_NONE, vkP},
    {"Dvorak comma on the US W key", SDL_SCANCODE_W, SDLK_COMMA, KMOD_NONE, vkOemComma},
    {"Dvorak period on the US E key", SDL_SCANCODE_E, SDLK_PERIOD, KMOD_NONE, vkOemPeriod},
    {"Dvorak S on the US semicolon key", SDL_SCANCODE_SEMICOLON, SDLK_s, KMOD_NONE, vkS},
    {"Dvorak minus on the US apostrophe key", SDL_SCANCODE_APOSTROPHE, SDLK_MINUS, KMOD_NONE, vkOemMinus},
    {"Dvorak slash on the US left bracket key", SDL_SCANCODE_LEFTBRACKET, SDLK_SLASH, KMOD_NONE, vkOem2},
    {"Dvorak equals on the US right bracket key", SDL_SCANCODE_RIGHTBRACKET, SDLK_EQUALS, KMOD_NONE, vkOemPlus},
    {"Dvorak left bracket on the US minus key", SDL_SCANCODE_MINUS, SDLK_LEFTBRACKET, KMOD_NONE, vkOem4},
    {"Dvorak right bracket on the US equals key", SDL_SCANCODE_EQUALS, SDLK_RIGHTBRACKET, KMOD_NONE, vkOem6},
    {"Colemak semicolon on the US P key", SDL_SCANCODE_P, SDLK_SEMICOLON, KMOD_NONE, vkOem1},
    {"Colemak P on the US R key", SDL_SCANCODE_R, SDLK_p, KMOD_NONE, vkP},
    {"Colemak O on the US semicolon key", SDL_SCANCODE_SEMICOLON, SDLK_o, KMOD_NONE, vkO},
    {"AZERTY A on the US Q key", SDL_SCANCODE_Q, SDLK_a, KMOD_NONE, vkA},
    {"AZERTY Q on the US A key", SDL_SCANCODE_A, SDLK_q, KMOD_NONE, vkQ},
    {"AZERTY M on the US semicolon key", SDL_SCANCODE_SEMICOLON, SDLK_m, KMOD_NONE, vkM},
    {"AZERTY comma on the US M key", SDL_SCANCODE_M, SDLK_COMMA, KMOD_NONE, vkOemComma},
    {"AZERTY exclamation mark on the US slash key", SDL_SCANCODE_SLASH, SDLK_EXCLAIM, KMOD_NONE, vkOem8},
    {"QWERTZ Z on the US Y key", SDL_SCANCODE_Y, SDLK_z, KMOD_NONE, vkZ},
    {"QWERTZ Y on the US Z key", SDL_SCANCODE_Z, SDLK_y, KMOD_NONE, vkY},
    {"QWERTZ plus on the US right bracket key", SDL_SCANCODE_RIGHTBRACKET, SDLK_PLUS, KMOD_NONE, vkOemPlus},
    {"QWERTZ minus on the US slash key", SDL_SCANCODE_SLASH, SDLK_MINUS, KMOD_NONE, vkOemMinus},
    {"QWERTZ a umlaut on the US apostrophe key", SDL_SCANCODE_APOSTROPHE, 0xE4, KMOD_NONE, vkOem7},

    // A letter that is not Latin is named after the key's place.
    {"Cyrillic layout, the US P key", SDL_SCANCODE_P, 0x0437, KMOD_NONE, vkP},
    {"Cyrillic layout, the US Q key", SDL_SCANCODE_Q, 0x0439, KMOD_NONE, vkQ},
    {"Cyrillic layout, the US semicolon key", SDL_SCANCODE_SEMICOLON, 0x0436, KMOD_NONE, vkOem1},
    {"Greek layout, the US W key", SDL_SCANCODE_W, 0x03C2, KMOD_NONE, vkW},

    // The punctuation keys of a US board.
    {"semicolon", SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, KMOD_NONE, vkOem1},
    {"equals", SDL_SCANCODE_EQUALS, SDLK_EQUALS, KMOD_NONE, vkOemPlus},
    {"comma", SDL_SCANCODE_COMMA, SDLK_COMMA, KMOD_NONE, vkOemComma},
    {"minus", SDL_SCANCODE_MINUS, SDLK_MINUS, KMOD_NONE, vkOemMinus},
    {"period", SDL_SCANCODE_PERIOD, SDLK_PERIOD, KMOD_NONE, vkOemPeriod},
    {"slash", SDL_SCANCODE_SLASH, SDLK_SLASH, KMOD_NONE, vkOem2},
    {"grave", SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, KMOD_NONE, vkOem3},
    {"left bracket", SDL_SCANCODE_LEFTBRACKET, SDLK_LEFTBRACKET, KMOD_NONE, vkOem4},
    {"backslash", SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH, KMOD_NONE, vkOem5},
    {"right bracket", SDL_SCANCODE_RIGHTBRACKET, SDLK_RIGHTBRACKET, KMOD_NONE, vkOem6},
    {"apostrophe", SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, KMOD_NONE, vkOem7},
    {"Shift+semicolon", SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, KMOD_RSHIFT, vkOem1},
    {"ISO key beside left Shift", SDL_SCANCODE_NONUSBACKSLASH, SDLK_LESS, KMOD_NONE, vkOem102},

    // Keys without a character.
    {"left Windows key", SDL_SCANCODE_LGUI, SDLK_LGUI, KMOD_NONE, vkLWin},
    {"right Windows key", SDL_SCANCODE_RGUI, SDLK_RGUI, KMOD_NONE, vkRWin},
    {"Menu key", SDL_SCANCODE_APPLICATION, SDLK_APPLICATION, KMOD_NONE, vkApps},
    {"NumLock", SDL_SCANCODE_NUMLOCKCLEAR, SDLK_NUMLOCKCLEAR, KMOD_NONE, vkNumLock},
    {"Scroll Lock", SDL_SCANCODE_SCROLLLOCK, SDLK_SCROLLLOCK, KMOD_NONE, vkScroll},
    {"Pause", SDL_SCANCODE_PAUSE, SDLK_PAUSE, KMOD_NONE, vkPause},
    {"F13", SDL_SCANCODE_F13, SDLK_F13, KMOD_NONE, vkF13},
    {"F24", SDL_SCANCODE_F24, SDLK_F24, KMOD_NONE, vkF24},
    {"a key SDL cannot name", SDL_SCANCODE_UNKNOWN, SDLK_UNKNOWN, KMOD_NONE, 0},

    // The keypad gives digits with NumLock on and the navigation keys with it off.
    {"keypad 0, NumLock on", SDL_SCANCODE_KP_0, SDLK_KP_0, KMOD_NUM, vkNumpad0},
    {"keypad 1, NumLock on", SDL_SCANCODE_KP_1, SDLK_KP_1, KMOD_NUM, vkNumpad1},
    {"keypad 4, NumLock on", SDL_SCANCODE_KP_4, SDLK_KP_4, KMOD_NUM, vkNumpad4},
    {"keypad 5, NumLock on", SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_NUM, vkNumpad5},
    {"keypad 9, NumLock on", SDL_SCANCODE_KP_9, SDLK_KP_9, KMOD_NUM, vkNumpad9},
    {"keypad decimal, NumLock on", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NUM, vkDecimal},
    {"keypad 2, NumLock and Caps Lock on", SDL_SCANCODE_KP_2, SDLK_KP_2, KMOD_NUM | KMOD_CAPS, vkNumpad2},
    {"keypad 4, NumLock off", SDL_SCANCODE_KP_4, SDLK_KP_4, KMOD_NONE, vkLeft},
    {"keypad 6, NumLock off", SDL_SCANCODE_KP_6, SDLK_KP_6, KMOD_NONE, vkRight},
    {"keypad 8, NumLock off", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NONE, vkUp},
    {"keypad 2, NumLock off", SDL_SCANCODE_KP_2, SDLK_KP_2, KMOD_NONE, vkDown},
    {"keypad 2, NumLock off, keycode Down", SDL_SCANCODE_KP_2, SDLK_DOWN, KMOD_NONE, vkDown},
    {"keypad 7, NumLock off", SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NONE, vkHome},
    {"keypad 1, NumLock off", SDL_SCANCODE_KP_1, SDLK_KP_1, KMOD_NONE, vkEnd},
    {"keypad 9, NumLock off", SDL_SCANCODE_KP_9, SDLK_KP_9, KMOD_NONE, vkPrior},
    {"keypad 3, NumLock off", SDL_SCANCODE_KP_3, SDLK_KP_3, KMOD_NONE, vkNext},
    {"keypad 0, NumLock off", SDL_SCANCODE_KP_0, SDLK_KP_0, KMOD_NONE, vkInsert},
    {"keypad decimal, NumLock off", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NONE, vkDelete},
    {"keypad 5, NumLock off", SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_NONE, vkClear},
    {"keypad 4, NumLock off, Shift held", SDL_SCANCODE_KP_4, SDLK_KP_4, KMOD_LSHIFT, vkLeft},
    {"keypad plus, NumLock off", SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, KMOD_NONE, vkAdd},
};

// Passes all three inputs of each row together, since none settles the code alone: keycode SDLK_q
// expects vkQ on the US A, Q and X keys alike, but scancode SDL_SCANCODE_Q expects vkQ, vkA or
// vkOem7 depending on the character.
TEST(SdlKeyMapTest, GivesEachKeyTheCodeWindowsGivesIt)
{
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every row that fails.
    for (const KeyCase& k : kKeys)
        EXPECT_EQ(VirtualKeyFromSdl(k.Scancode, k.Keycode, k.Modifiers), k.Key) << k.Name;
}

// The form's shift state has one flag per kind of modifier, where SDL has separate bits for the
// left and right keys.
TEST(SdlKeyMapTest, ShiftStateComesFromEitherSideAndIgnoresLocks)
{
    EXPECT_EQ(ShiftStateFromSdl(KMOD_NONE), 0);
    EXPECT_EQ(ShiftStateFromSdl(KMOD_LSHIFT), ssShift);
    EXPECT_EQ(ShiftStateFromSdl(KMOD_RSHIFT), ssShift);
    // Takes one key from each side: the two kinds must be read independently and their flags
    // joined, not the first match returned.
    EXPECT_EQ(ShiftStateFromSdl(KMOD_RCTRL | KMOD_LALT), ssCtrl | ssAlt);
    // Locks left in the state would make a plain key press look modified to a handler that
    // compares it with 0 whenever NumLock is on.
    EXPECT_EQ(ShiftStateFromSdl(KMOD_NUM | KMOD_CAPS), 0);
}

}  // namespace
