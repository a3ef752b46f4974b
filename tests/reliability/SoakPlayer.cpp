/*
 * Picks a place for the current piece by trying each turn and column, dropping the piece straight
 * down from its present row and rating the heap that results. Plan copies the heap into row masks,
 * Masks does the same for the piece, Fits finds where it lands and Rate scores a copy of the grid.
 * Only the end column is tested, not the way there.
 */
#include "SoakPlayer.h"
#include "KeyCodes.h"
#include "TBoard.h"
#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace {

constexpr int kCols = 10;
constexpr int kRows = 20;
constexpr uint16_t kFull = (1u << kCols) - 1;
// One bit per column, a word per row: the player rates some forty places per
// piece, and even a Debug build must do that quickly.
using Grid = std::array<uint16_t, kRows>;

struct Cells {
    std::vector<TPoint> Bricks;
    int W = 0;
    int H = 0;
};

// Brick coordinates start at 1, so the largest X and Y are the width and height.
Cells Measure(std::vector<TPoint> bricks)
{
    Cells c{std::move(bricks)};
    for (const TPoint& p : c.Bricks) {
        c.W = std::max(c.W, p.X);
        c.H = std::max(c.H, p.Y);
    }
    return c;
}

// The quarter turn as the piece makes it: (X, Y) -> (H + 1 - Y, X).
Cells Turned(const Cells& c)
{
    // A flat row of four, (1,1) to (4,1) with H 1, becomes the column (1,1) to (1,4).
    std::vector<TPoint> out;
    for (const TPoint& p : c.Bricks)
        out.push_back({c.H + 1 - p.Y, p.X});
    return Measure(out);
}

// The piece's rows as bit masks at column x, top row first.
std::array<uint16_t, 4> Masks(const Cells& c, int x)
{
    std::array<uint16_t, 4> m{};
    // The piece may be at most four rows high. A brick with X 2 at column x 3 sets bit 4.
    for (const TPoint& p : c.Bricks)
        m[std::size_t(p.Y - 1)] |= uint16_t(1u << (x + p.X - 1));
    return m;
}

bool Fits(const Grid& g, const std::array<uint16_t, 4>& m, int h, int y)
{
    // This must come before the loop, as it keeps the row index in range; it also ends the drop at
    // the floor.
    if (y < 0 || y + h > kRows)
        return false;
    for (int i = 0; i < h; ++i)
        if (g[std::size_t(y + i)] & m[std::size_t(i)])
            return false;
    return true;
}

double Rate(Grid g)
{
    int cleared = 0;
    int to = kRows;
    // Rows are packed downwards in place. Index to stays below r in the picture or level with it
    // once stepped, so no unread row is overwritten.
    for (int r = kRows - 1; r >= 0; --r) {
        if (g[std::size_t(r)] == kFull)
            ++cleared;
        else
            g[std::size_t(--to)] = g[std::size_t(r)];
    }
    while (to > 0)
        g[std::size_t(--to)] = 0;
    int total = 0, holes = 0, bumps = 0, previous = -1;
    for (int c = 0; c < kCols; ++c) {
        int height = 0;
        // Going down from the top, the first brick sets the height and each gap under it is a
        // hole. A top brick in row 17 gives height 3.
        for (int r = 0; r < kRows; ++r)
            if (g[std::size_t(r)] >> c & 1) {
                if (!height)
                    height = kRows - r;
            } else if (height) {
                ++holes;
            }
        total += height;
        if (previous >= 0)
            bumps += std::abs(height - previous);
        previous = height;
    }
    // A lone brick in a middle column has total 1 and bumps 2, which gives -0.51 - 0.36 = -0.87.
    return 0.76 * cleared - 0.51 * total - 0.36 * holes - 0.18 * bumps;
}

}  // namespace

std::vector<uint16_t> SoakPlayer::Plan(const TBoard& board)
{
    Grid g{};
    for (const auto& b : board.Bricks)
        if (b->X >= 0 && b->X < kCols && b->Y >= 0 && b->Y < kRows)
            g[std::size_t(b->Y)] |= uint16_t(1u << b->X);
    const TShape& s = *board.Current();
    std::vector<TPoint> start;
    for (const auto& b : s.Bricks)
        start.push_back({b->X, b->Y});
    Cells c = Measure(start);
    // Any place that fits beats this. If none does, the plan is Space alone.
    double best = -std::numeric_limits<double>::infinity();
    int bestTurns = 0, bestX = s.Pos.X;
    for (int turns = 0; turns < 4; ++turns, c = Turned(c)) {
        for (int x = 0; x + c.W <= kCols; ++x) {
            const auto m = Masks(c, x);
            int y = s.Pos.Y;
            if (!Fits(g, m, c.H, y))
                continue;
            while (Fits(g, m, c.H, y + 1))
                ++y;
            Grid placed = g;
            for (int i = 0; i < c.H; ++i)
                placed[std::size_t(y + i)] |= m[std::size_t(i)];
            const double rating = Rate(placed);
            // On a tie the earlier place stays: fewer turns first, then the column further left.
            if (rating > best) {
                best = rating;
                bestTurns = turns;
                bestX = x;
            }
        }
    }
    std::vector<uint16_t> keys(std::size_t(bestTurns), vkUp);
    // Counted from the piece's column before the turns: from 3 to 1 is -2, two Left keys.
    const int shift = bestX - s.Pos.X;
    keys.insert(keys.end(), std::size_t(std::abs(shift)), shift < 0 ? vkLeft : vkRight);
    keys.push_back(vkSpace);
    return keys;
}
