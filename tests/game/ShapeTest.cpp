/*
 * Checks a shape's geometry against literal tables: its starting cells, its turns, its measured
 * extents and its moves. Cells() reads the bricks into a list in index order, so comparing two
 * lists checks which brick stands in a cell as well as which cells are filled. Brick coordinates
 * are counted from 1 inside the shape, while Pos and Shadow are kept apart from them, and the
 * tests rely on turns and moves leaving the other side alone.
 */
#include "TShape.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<TPoint> Cells(const TShape& s)
{
    std::vector<TPoint> cells;
    for (int i = 0; i < s.Count(); ++i)
        cells.push_back({s.Brick(i)->X, s.Brick(i)->Y});
    return cells;
}

struct KindCase {
    uint8_t kind;
    std::vector<TPoint> cells;
    int width;
    int height;
    int box;
    int spawnX;
};

// In each row the box is the larger of width and height, and the spawn column is (11 - box) / 2
// rounded down: box 4 gives 3, box 3 gives 4, box 1 gives 5. A new row needs all of these to
// agree.
const KindCase kKinds[] = {
    {0, {{1, 1}}, 1, 1, 1, 5},
    {1, {{1, 1}, {2, 1}, {3, 1}, {3, 2}}, 3, 2, 3, 4},
    {2, {{3, 1}, {2, 1}, {1, 1}, {1, 2}}, 3, 2, 3, 4},
    {3, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}, 2, 2, 2, 4},
    {4, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, 4, 1, 4, 3},
    {5, {{1, 1}, {2, 1}, {2, 2}, {3, 2}}, 3, 2, 3, 4},
    {6, {{3, 1}, {2, 1}, {2, 2}, {1, 2}}, 3, 2, 3, 4},
    {7, {{1, 1}, {2, 1}}, 2, 1, 2, 4},
    {8, {{1, 1}, {2, 1}, {3, 1}, {2, 2}}, 3, 2, 3, 4},
    {9, {{1, 1}, {2, 1}, {2, 2}}, 2, 2, 2, 4},
    {10, {{1, 1}, {2, 1}, {3, 1}}, 3, 1, 3, 4},
};

}  // namespace

TEST(ShapeTest, EveryKindIsBuiltFromTheTableAtItsSpawnCell)
{
    for (const KindCase& k : kKinds) {
        // The cast makes the trace print a number; a uint8_t would be streamed as a character.
        SCOPED_TRACE(int(k.kind));
        TShape s(k.kind);
        EXPECT_EQ(Cells(s), k.cells);
        EXPECT_EQ(s.Extent(emMaxX), k.width);
        EXPECT_EQ(s.Extent(emMaxY), k.height);
        EXPECT_EQ(s.Extent(emSize), k.box);
        EXPECT_EQ(s.Extent(emMinX), 1);
        EXPECT_EQ(s.Extent(emMinY), 1);
        EXPECT_EQ(s.Pos, (TPoint{k.spawnX, 0}));
        EXPECT_EQ(s.Shadow, (TPoint{0, 0}));
        for (int i = 0; i < s.Count(); ++i) {
            EXPECT_EQ(s.Brick(i)->Kind, k.kind);
            EXPECT_EQ(s.Brick(i)->Owner, &s);
            EXPECT_EQ(s.Brick(i)->Width, 25);
            EXPECT_EQ(s.Brick(i)->Height, 25);
        }
    }
}

TEST(ShapeTest, TurnsFollowTheWorkedExamples)
{
    struct TurnCase {
        uint8_t kind;
        std::vector<std::vector<TPoint>> afterTurn;  // after turns 1 to 4
    };
    // A turn takes cell (x, y) to (h + 1 - y, x), h being the height before the turn. For kind 1 h
    // is 2, so (3, 2) goes to (1, 3). The square of kind 3 fills the same cells after a turn, yet
    // its bricks trade places, which only the order in the lists shows.
    const TurnCase cases[] = {
        {1,
         {{{2, 1}, {2, 2}, {2, 3}, {1, 3}},
          {{3, 2}, {2, 2}, {1, 2}, {1, 1}},
          {{1, 3}, {1, 2}, {1, 1}, {2, 1}},
          {{1, 1}, {2, 1}, {3, 1}, {3, 2}}}},
        {8,
         {{{2, 1}, {2, 2}, {2, 3}, {1, 2}},
          {{3, 2}, {2, 2}, {1, 2}, {2, 1}},
          {{1, 3}, {1, 2}, {1, 1}, {2, 2}},
          {{1, 1}, {2, 1}, {3, 1}, {2, 2}}}},
        {4,
         {{{1, 1}, {1, 2}, {1, 3}, {1, 4}},
          {{4, 1}, {3, 1}, {2, 1}, {1, 1}},
          {{1, 4}, {1, 3}, {1, 2}, {1, 1}},
          {{1, 1}, {2, 1}, {3, 1}, {4, 1}}}},
        {0, {{{1, 1}}, {{1, 1}}, {{1, 1}}, {{1, 1}}}},
        {3,
         {{{2, 1}, {1, 1}, {2, 2}, {1, 2}},
          {{2, 2}, {2, 1}, {1, 2}, {1, 1}},
          {{1, 2}, {2, 2}, {1, 1}, {2, 1}},
          {{1, 1}, {1, 2}, {2, 1}, {2, 2}}}},
    };
    for (const TurnCase& c : cases) {
        TShape s(c.kind);
        // Neither value is one a new shape starts with, so a turn that reset the position or the
        // shadow would be noticed.
        s.SetPos({2, 7});
        s.SetShadow({2, 15});
        for (std::size_t turn = 0; turn < 4; ++turn) {
            SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " turn " << turn + 1);
            s.Rotate();
            EXPECT_EQ(Cells(s), c.afterTurn[turn]);
            EXPECT_EQ(s.Pos, (TPoint{2, 7}));
            EXPECT_EQ(s.Shadow, (TPoint{2, 15}));
        }
    }
}

TEST(ShapeTest, FourTurnsRestoreEveryKind)
{
    for (uint8_t kind = 0; kind <= 10; ++kind) {
        SCOPED_TRACE(int(kind));
        TShape s(kind);
        const auto start = Cells(s);
        // The corner is checked after each turn, because a shape that drifted and came back would
        // still pass the final comparison.
        for (int turn = 0; turn < 4; ++turn) {
            s.Rotate();
            EXPECT_EQ(s.Extent(emMinX), 1);
            EXPECT_EQ(s.Extent(emMinY), 1);
        }
        EXPECT_EQ(Cells(s), start);
    }
}

TEST(ShapeTest, ExtentOfTheUprightBar)
{
    TShape s(4);
    s.Rotate();
    EXPECT_EQ(s.Extent(emMinX), 1);
    EXPECT_EQ(s.Extent(emMinY), 1);
    // The size is the larger extent, here the height, so it stays 4 though the bar is now one
    // column wide.
    EXPECT_EQ(s.Extent(emSize), 4);
    EXPECT_EQ(s.Extent(emMaxX), 1);
    EXPECT_EQ(s.Extent(emMaxY), 4);
}

TEST(ShapeTest, ExtentMeasuresBricksMovedOffTheCorner)
{
    // The minimum starts from the box size, so bricks away from column and
    // row 1 report their own smallest coordinates.
    TShape s(7);
    // The bricks now stand at (3, 2) and (2, 4), so the size is 4, the largest coordinate, and not
    // the 3 rows they span or the box of 2 that kind 7 starts with.
    s.Brick(0)->SetPos({3, 2});
    s.Brick(1)->SetPos({2, 4});
    EXPECT_EQ(s.Extent(emMinX), 2);
    EXPECT_EQ(s.Extent(emMinY), 2);
    EXPECT_EQ(s.Extent(emSize), 4);
    EXPECT_EQ(s.Extent(emMaxX), 3);
    EXPECT_EQ(s.Extent(emMaxY), 4);
}

TEST(ShapeTest, MovesChangeOnlyThePosition)
{
    TShape s(8);
    const auto cells = Cells(s);
    s.MoveX(-1);
    EXPECT_EQ(s.Pos, (TPoint{3, 0}));
    s.MoveX(1);
    EXPECT_EQ(s.Pos, (TPoint{4, 0}));
    s.MoveY(1);
    EXPECT_EQ(s.Pos, (TPoint{4, 1}));
    EXPECT_EQ(Cells(s), cells);
}
