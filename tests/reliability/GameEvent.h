#pragma once
#include "TShiftState.h"
#include <cstdint>
#include <string>

// One thing that can happen to the game: a tick of its fall timer, or a key
// press with the modifiers held.
struct GameEvent {
    bool Tick = false;
    uint16_t Key = 0;
    TShiftState Shift = 0;

    static GameEvent MakeTick() { return {true, 0, 0}; }
    static GameEvent MakeKey(uint16_t key, TShiftState shift = 0) { return {false, key, shift}; }

    // The event a byte of fuzzer input stands for: the low five bits choose a
    // tick or a key (the game's keys, some twice, and keys it ignores), the
    // high three bits the modifiers of a key.
    static GameEvent FromByte(uint8_t b);

    std::string Describe() const;
};
