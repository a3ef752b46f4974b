#pragma once
#include <cstdint>

// The buttons of an ordinary gamepad, named by their place: A is the bottom
// face button, B the right one, X the left and Y the top, whatever the maker
// prints on them. Back is the small button left of the middle (View, Select,
// Share), Start the one right of it (Menu).
enum TPadButton : uint8_t {
    pbDpadUp,
    pbDpadDown,
    pbDpadLeft,
    pbDpadRight,
    pbA,
    pbB,
    pbX,
    pbY,
    pbStart,
    pbBack,
    pbLeftShoulder,
    pbRightShoulder,
    pbCount
};

// What a button does in the game. A button that steps through the tile sets
// sends no key of its own: the pad picks the digit key of the set before or
// after the one in use.
struct TPadAction {
    uint16_t Key = 0;
    int8_t TileStep = 0;
    // Held down, it repeats as a held arrow key does.
    bool Repeats = false;
};

TPadAction PadAction(TPadButton button);

// The left stick's axes run from -32768 to 32767, down and right positive.
// It counts as a direction past half its travel and lets go only once it is
// back inside the smaller release mark, so that a stick resting near the
// edge does not press and release on every tremor.
inline constexpr int32_t kStickPress = 16384;
inline constexpr int32_t kStickRelease = 12288;

// A held direction repeats first after kPadRepeatDelay milliseconds, then
// every kPadRepeatInterval, as a desktop's keyboard repeats a held key; Back
// held for kPadBackHold milliseconds is Esc instead of P.
inline constexpr uint32_t kPadRepeatDelay = 250;
inline constexpr uint32_t kPadRepeatInterval = 33;
inline constexpr uint32_t kPadBackHold = 1000;
