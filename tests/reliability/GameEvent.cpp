#include "GameEvent.h"
#include <array>

namespace {

// Eight ticks, every key the game knows, the moves and Enter a second time
// each, and six keys with no effect of their own (A, Tab, Shift alone, F1,
// keypad 1 and code 0, which the backend never sends).
constexpr std::array<uint16_t, 24> kKeys = {
    13, 27, 32, 37, 38, 39, 40, 80, 81, 49, 50, 51,
    37, 38, 39, 40, 32, 13,
    65, 9, 16, 112, 97, 0,
};

const char* Name(uint16_t key)
{
    switch (key) {
    case 13: return "Enter";
    case 27: return "Esc";
    case 32: return "Space";
    case 37: return "Left";
    case 38: return "Up";
    case 39: return "Right";
    case 40: return "Down";
    case 80: return "P";
    case 81: return "Q";
    case 49: return "1";
    case 50: return "2";
    case 51: return "3";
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
