#pragma once
#include <cstdint>
#include <vector>

class TBoard;

// A plain player for the soak test, so that games last long enough to clear
// many rows and climb levels: for the current piece it picks the turn and
// column that leave the lowest, flattest heap with the fewest holes, and
// returns the keys that take it there (turns, moves, then Space).
class SoakPlayer {
public:
    static std::vector<uint16_t> Plan(const TBoard& board);
};
