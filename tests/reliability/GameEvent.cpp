#include "GameEvent.h"
#include "KeyCodes.h"
#include <array>

namespace {

// Eight ticks, every key the game knows, the moves and Enter a second time
// each, and six keys with no effect of their own (A, Tab, Shift alone, F1,
// keypad 1 and code 0, which the backend never sends).
constexpr std::array<uint16_t, 24> kKeys = {
    vkReturn, vkEscape, vkSpace, vkLeft, vkUp, vkRight, vkDown, vkP, vkQ, vk1, vk2, vk3,
    vkLeft, vkUp, vkRight, vkDown, vkSpace, vkReturn,
    vkA, vkTab, vkShift, vkF1, vkNumpad1, 0,
};

const char* Name(uint16_t key)
{
    switch (key) {
    case vkReturn: return "Enter";
    case vkEscape: return "Esc";
    case vkSpace: return "Space";
    case vkLeft: return "Left";
    case vkUp: return "Up";
    case vkRight: return "Right";
    case vkDown: return "Down";
    case vkP: return "P";
    case vkQ: return "Q";
    case vk1: return "1";
    case vk2: return "2";
    case vk3: return "3";
    default: return nullptr;
    }
}

}  // namespace

GameEvent GameEvent::FromByte(uint8_t b)
{
    const uint8_t slot = b & 31;
    if (slot < 8)
        return MakeTick();
    return MakeKey(kKeys[slot - 8u], TShiftState(b >> 5));
}

std::string GameEvent::Describe() const
{
    if (Tick)
        return "tick";
    std::string s;
    if (Shift & ssShift)
        s += "Shift+";
    if (Shift & ssCtrl)
        s += "Ctrl+";
    if (Shift & ssAlt)
        s += "Alt+";
    const char* name = Name(Key);
    return s + (name ? name : "key " + std::to_string(Key));
}
