#include "KeyCodes.h"
#include "WebKeyMap.h"
#include <gtest/gtest.h>

namespace {

struct BrowserKey {
    const char* Name;
    uint32_t KeyCode;
    const char* Code;
    uint16_t Key;
    bool Game;
};

// keyCode is what the browser reports for the key on the player's layout;
// code is the physical key, which the map falls back on only where keyCode
// is 0, as some browsers leave it for keys a layout composes.
const BrowserKey kKeys[] = {
    {"Enter", 13, "Enter", vkReturn, true},
    {"Esc", 27, "Escape", vkEscape, true},
    {"Space", 32, "Space", vkSpace, true},
    {"Left", 37, "ArrowLeft", vkLeft, true},
    {"Up", 38, "ArrowUp", vkUp, true},
    {"Right", 39, "ArrowRight", vkRight, true},
    {"Down", 40, "ArrowDown", vkDown, true},
    {"P", 80, "KeyP", vkP, true},
    {"Q", 81, "KeyQ", vkQ, true},
    {"1", 49, "Digit1", vk1, true},
    {"3", 51, "Digit3", vk3, true},
    // On AZERTY the key that gives A sits where Q is on a US board: the
    // layout's letter wins, as on the desktop.
    {"AZERTY A on the Q key", 65, "KeyQ", vkA, false},
    {"AZERTY Q on the A key", 81, "KeyA", vkQ, true},
    {"no keyCode, Q key", 0, "KeyQ", vkQ, true},
    {"no keyCode, digit 2", 0, "Digit2", vk2, true},
    {"no keyCode, keypad Enter", 0, "NumpadEnter", vkReturn, true},
    {"no keyCode, Escape", 0, "Escape", vkEscape, true},
    // The browser's own keys stay the browser's.
    {"F5", 116, "F5", 116, false},
    {"F11", 122, "F11", 122, false},
    {"Tab", 9, "Tab", vkTab, false},
    {"4", 52, "Digit4", vk4, false},
    {"nothing known", 0, "Lang1", 0, false},
    {"a code too short", 0, "Key", 0, false},
};

TEST(WebKeyMapTest, BrowserKeysBecomeTheGameCodes)
{
    for (const BrowserKey& k : kKeys) {
        const uint16_t key = VirtualKeyFromBrowser(k.KeyCode, k.Code);
        EXPECT_EQ(key, k.Key) << k.Name;
        EXPECT_EQ(IsGameKey(key), k.Game) << k.Name;
    }
}

}  // namespace
