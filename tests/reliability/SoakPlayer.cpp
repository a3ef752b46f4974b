#include "SoakPlayer.h"
#include "TBoard.h"
#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr int kCols = 10;
constexpr int kRows = 20;
using Grid = std::array<std::array<bool, kCols>, kRows>;

struct Cells {
    std::vector<TPoint> Bricks;
    int W = 0;
    int H = 0;
};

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
    std::vector<TPoint> out;
    for (const TPoint& p : c.Bricks)
        out.push_back({c.H + 1 - p.Y, p.X});
    return Measure(out);
}

bool Fits(const Grid& g, const Cells& c, int x, int y)
{
    if (x < 0 || x + c.W > kCols || y < 0 || y + c.H > kRows)
        return false;
    for (const TPoint& p : c.Bricks)
        if (g[std::size_t(y + p.Y - 1)][std::size_t(x + p.X - 1)])
            return false;
    return true;
}

double Rate(Grid g)
{
    int cleared = 0;
    for (int r = kRows - 1; r >= 0; --r) {
        const auto& row = g[std::size_t(r)];
        if (std::all_of(row.begin(), row.end(), [](bool b) { return b; })) {
            for (int k = r; k > 0; --k)
                g[std::size_t(k)] = g[std::size_t(k - 1)];
            g[0] = {};
            ++cleared;
            ++r;
        }
    }
    int total = 0, holes = 0, bumps = 0, previous = -1;
    for (int c = 0; c < kCols; ++c) {
        int height = 0;
        for (int r = 0; r < kRows; ++r)
            if (g[std::size_t(r)][std::size_t(c)]) {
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
    return 0.76 * cleared - 0.51 * total - 0.36 * holes - 0.18 * bumps;
}

}  // namespace

std::vector<uint16_t> SoakPlayer::Plan(const TBoard& board)
{
    Grid g{};
    for (const auto& b : board.Bricks)
        if (b->X >= 0 && b->X < kCols && b->Y >= 0 && b->Y < kRows)
            g[std::size_t(b->Y)][std::size_t(b->X)] = true;
    const TShape& s = *board.Current();
    std::vector<TPoint> start;
    for (const auto& b : s.Bricks)
        start.push_back({b->X, b->Y});
    Cells c = Measure(start);
    double best = -std::numeric_limits<double>::infinity();
    int bestTurns = 0, bestX = s.Pos.X;
    for (int turns = 0; turns < 4; ++turns, c = Turned(c)) {
        for (int x = 0; x + c.W <= kCols; ++x) {
            int y = s.Pos.Y;
            if (!Fits(g, c, x, y))
                continue;
            while (Fits(g, c, x, y + 1))
                ++y;
            Grid placed = g;
            for (const TPoint& p : c.Bricks)
                placed[std::size_t(y + p.Y - 1)][std::size_t(x + p.X - 1)] = true;
            const double rating = Rate(placed);
            if (rating > best) {
                best = rating;
                bestTurns = turns;
                bestX = x;
            }
        }
    }
    std::vector<uint16_t> keys(std::size_t(bestTurns), 38);
    const int shift = bestX - s.Pos.X;
    keys.insert(keys.end(), std::size_t(std::abs(shift)), shift < 0 ? 37 : 39);
    keys.push_back(32);
    return keys;
}
