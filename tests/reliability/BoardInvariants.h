#pragma once
#include "TPoint.h"
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TBoard;
class TShape;

// The rules a board must keep after every key press and every tick. The
// checker remembers the board as it last saw it, so that it also catches a
// score that falls within a game or a stopped game that changes; call it
// after each event, and Forget when a new window takes over.
class BoardInvariants {
public:
    // Readable descriptions of every rule the board breaks now; empty when
    // it keeps them all.
    std::vector<std::string> Check(const TBoard& board);
    void Forget() { last_.reset(); }

    // The score a game has after this many rows, as ClearLines counts it row
    // by row, stopping at the largest 32-bit value.
    static int32_t ScoreAfter(int32_t lines);

private:
    using Grid = std::array<uint8_t, 200>;

    // The board cells of a piece's bricks, in brick order. Held in place
    // rather than in a vector: the checker runs after every event, and the
    // allocations were much of its cost under the sanitizers.
    struct Cells {
        std::array<TPoint, 4> At{};
        std::size_t Count = 0;
        const TPoint* begin() const { return At.data(); }
        const TPoint* end() const { return At.data() + Count; }
        friend bool operator==(const Cells&, const Cells&) = default;
    };

    static Cells CellsOf(const TShape& s);
    static const Cells& DealtCells(uint8_t kind);

    struct Seen {
        bool Dealt = false;
        bool Running = false;
        int32_t Tag = 0;
        int32_t Lines = 0;
        int32_t Score = 0;
        Grid Heap{};
        const TShape* Current = nullptr;
        const TShape* Next = nullptr;
        TPoint Pos;
        Cells Covered;
        bool Overlaps = false;
    };

    void CheckHeap(const TBoard& board, Grid& heap, std::vector<std::string>& out) const;
    void CheckCounters(const TBoard& board, std::vector<std::string>& out) const;
    void CheckState(const TBoard& board, std::vector<std::string>& out) const;
    void CheckPieces(const TBoard& board, const Grid& heap, Seen& now, bool newGame,
                     std::vector<std::string>& out) const;
    void CheckHistory(const Seen& now, bool newGame, std::vector<std::string>& out) const;

    std::optional<Seen> last_;
};
