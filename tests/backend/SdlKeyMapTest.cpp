#include "SdlKeyMap.h"
#include <gtest/gtest.h>

namespace {

struct KeyCase {
    const char* Name;
    SDL_Scancode Scancode;
    SDL_Keycode Keycode;
    uint16_t Key;
};

// The keycode is what the layout prints on the key; the scancode is where
// the key sits on a US board.
const KeyCase kKeys[] = {
    {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, 13},
    {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 13},
    {"Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 27},
    {"Space", SDL_SCANCODE_SPACE, SDLK_SPACE, 32},
    {"Left", SDL_SCANCODE_LEFT, SDLK_LEFT, 37},
    {"Up", SDL_SCANCODE_UP, SDLK_UP, 38},
    {"Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, 39},
    {"Down", SDL_SCANCODE_DOWN, SDLK_DOWN, 40},
    {"1", SDL_SCANCODE_1, SDLK_1, 49},
    {"2", SDL_SCANCODE_2, SDLK_2, 50},
    {"3", SDL_SCANCODE_3, SDLK_3, 51},
    {"9", SDL_SCANCODE_9, SDLK_9, 57},
    {"0", SDL_SCANCODE_0, SDLK_0, 48},
    {"AZERTY 1 (&)", SDL_SCANCODE_1, SDLK_AMPERSAND, 49},
    {"AZERTY 2 (e acute)", SDL_SCANCODE_2, 0xE9, 50},
    {"AZERTY 3 (\")", SDL_SCANCODE_3, SDLK_QUOTEDBL, 51},
    {"keypad 0", SDL_SCANCODE_KP_0, SDLK_KP_0, 96},
    {"keypad 1", SDL_SCANCODE_KP_1, SDLK_KP_1, 97},
    {"keypad 2", SDL_SCANCODE_KP_2, SDLK_KP_2, 98},
    {"keypad 3", SDL_SCANCODE_KP_3, SDLK_KP_3, 99},
    {"keypad 9", SDL_SCANCODE_KP_9, SDLK_KP_9, 105},
    {"keypad 2 without NumLock", SDL_SCANCODE_KP_2, SDLK_DOWN, 98},
    {"P", SDL_SCANCODE_P, SDLK_p, 80},
    {"Q", SDL_SCANCODE_Q, SDLK_q, 81},
    {"AZERTY A on the Q key", SDL_SCANCODE_Q, SDLK_a, 65},
    {"AZERTY Q on the A key", SDL_SCANCODE_A, SDLK_q, 81},
    {"Cyrillic layout, the P key", SDL_SCANCODE_P, 0x0437, 80},
    {"Cyrillic layout, the Q key", SDL_SCANCODE_Q, 0x0439, 81},
    {"Shift", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 16},
    {"F1", SDL_SCANCODE_F1, SDLK_F1, 112},
    {"context menu key", SDL_SCANCODE_APPLICATION, SDLK_APPLICATION, 0},
    {"comma", SDL_SCANCODE_COMMA, SDLK_COMMA, 0},
};

TEST(SdlKeyMapTest, TranslatesPhysicalKeysToVirtualKeyCodes)
{
    for (const KeyCase& k : kKeys)
        EXPECT_EQ(VirtualKeyFromSdl(k.Scancode, k.Keycode), k.Key) << k.Name;
}

TEST(SdlKeyMapTest, ShiftStateComesFromEitherSideAndIgnoresLocks)
{
    EXPECT_EQ(ShiftStateFromSdl(KMOD_NONE), 0);
    EXPECT_EQ(ShiftStateFromSdl(KMOD_LSHIFT), ssShift);
    EXPECT_EQ(ShiftStateFromSdl(KMOD_RSHIFT), ssShift);
    EXPECT_EQ(ShiftStateFromSdl(KMOD_RCTRL | KMOD_LALT), ssCtrl | ssAlt);
    EXPECT_EQ(ShiftStateFromSdl(KMOD_NUM | KMOD_CAPS), 0);
    // Shift+2 is still the digit 2, whatever the layout prints on it.
    EXPECT_EQ(VirtualKeyFromSdl(SDL_SCANCODE_2, SDLK_AT), 50);
}

}  // namespace
