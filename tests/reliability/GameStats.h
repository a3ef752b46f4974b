#pragma once
#include <cstdint>

// What a run of events reached, counted by GameHarness.
struct GameStats {
    int64_t Events = 0;
    int64_t Windows = 0;
    int64_t Games = 0;
    int64_t Lines = 0;
    int64_t TopOuts = 0;   // games ended by a piece that topped out
    int64_t Quits = 0;     // games ended with Esc or Q
    int64_t Pauses = 0;
    int64_t DealtOntoHeap = 0;  // pieces that became current over heap bricks
    int32_t MaxLevel = 0;
    int32_t MaxLines = 0;       // in one game
    int32_t MaxScore = 0;
};
