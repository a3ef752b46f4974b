/*
 * Checks the rules of play by calling the board's methods on positions built by hand, mostly
 * without waiting for ticks or keys. A typical test deals two chosen kinds, puts bricks into the
 * heap, sets the falling piece's position, makes one call and compares heap, counters, timer and
 * message. Columns run from 0 to 9 and rows from 0 at the top to 19, so row 20 stands for the
 * floor. A piece's position is the top left cell of its box. What is scored depends on the
 * counters left by earlier clears, so tests either set those first or build on them.
 */
#include "BoardFixture.h"
#include "KeyCodes.h"
#include <climits>
#include <vector>

namespace {

using BoardRulesTest = BoardFixture;

// A heap brick for the case tables. The column comes first, as in Put and BrickAt, whereas Rows is
// indexed by row and then by character.
struct Cell {
    int32_t col;
    int32_t row;
};

}  // namespace

// A window of its own is opened, so its board has been dealt no pieces. The well's 10 by 20 cells
// of 25 pixels take 250 x 500; one pixel more each way and the panel's 156 give 407 x 501.
TEST_F(BoardRulesTest, ConstructionLeavesAStoppedFreshBoardOfTheRightSize)
{
    ScopedMainWindow window;
    TFormMain& form = window.Form();
    TBoard& b = *form.Board;
    EXPECT_EQ(b.Width, 407);
    EXPECT_EQ(b.Height, 501);
    EXPECT_EQ(b.PanelWidth, 156);
    EXPECT_EQ(b.Buffer->Width(), 407);
    EXPECT_EQ(b.Buffer->Height(), 501);
    EXPECT_TRUE(b.Opaque);
    EXPECT_EQ(b.Parent(), &form);
    EXPECT_FALSE(b.Timer->Enabled());
    EXPECT_EQ(b.Timer->Interval(), 1000u);
    EXPECT_EQ(b.Timer->Tag, gsFresh);
    EXPECT_TRUE(b.MsgVisible);
    EXPECT_EQ(b.Shapes.Count(), 0);
    EXPECT_EQ(form.Cursor(), crNone);
}

// Nothing is called here: the state checked is the one the fixture starts with. The depth of 20 is
// the distance from row 0 to the floor.
TEST_F(BoardRulesTest, NewGameDealsTwoPiecesAndResetsEverything)
{
    EXPECT_EQ(Board().Shapes.Count(), 2);
    EXPECT_EQ(Board().Lines, 0);
    EXPECT_EQ(Board().Level, 1);
    EXPECT_EQ(Board().Score, 0);
    EXPECT_EQ(Board().Timer->Tag, gsPrepared);
    EXPECT_EQ(Board().Msg->Text, "Start Game");
    for (const std::string& row : Board().Rows)
        EXPECT_EQ(row, "0000000000");
    EXPECT_TRUE(Board().ShadowVisible);
    EXPECT_EQ(Board().ShadowDepth, 20);
}

// Only the cells a piece would enter count, for each of its bricks. The T at (4, 5) fills (4, 5),
// (5, 5), (6, 5) and (5, 6). A brick at (4, 6) therefore blocks two ways: down for the left arm
// and left for the stem. One at (4, 7) blocks neither, as a single step puts no brick of the T
// there.
TEST_F(BoardRulesTest, MovementTestsAtTheWallsAndAgainstTheHeap)
{
    struct MoveCase {
        const char* name;
        uint8_t kind;
        TPoint pos;
        std::vector<Cell> heap;
        bool down, left, right;
    };
    const MoveCase cases[] = {
        {"left wall", 0, {0, 5}, {}, true, false, true},
        {"right wall", 0, {9, 5}, {}, true, true, false},
        {"bar at the right wall", 4, {6, 5}, {}, true, true, false},
        {"bar one short of the wall", 4, {5, 5}, {}, true, true, true},
        {"square on the floor", 3, {4, 18}, {}, false, true, true},
        {"square above the floor", 3, {4, 17}, {}, true, true, true},
        {"brick below", 0, {5, 5}, {{5, 6}}, false, true, true},
        {"brick to the left", 0, {5, 5}, {{4, 5}}, true, false, true},
        {"brick to the right", 0, {5, 5}, {{6, 5}}, true, true, false},
        {"brick diagonally below", 0, {5, 5}, {{4, 6}, {6, 6}}, true, true, true},
        {"T on a brick under its arm", 8, {4, 5}, {{4, 6}}, false, false, true},
        {"T with a brick under its right arm", 8, {4, 5}, {{6, 6}}, false, true, false},
        {"T with a brick diagonally below its stem", 8, {4, 5}, {{4, 7}}, true, true, true},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        Deal(c.kind, 0);
        for (const Cell& cell : c.heap)
            Put(cell.col, cell.row);
        Current().SetPos(c.pos);
        EXPECT_EQ(Board().CanMoveDown(), c.down);
        EXPECT_EQ(Board().CanMoveLeft(), c.left);
        EXPECT_EQ(Board().CanMoveRight(), c.right);
    }
}

TEST_F(BoardRulesTest, BrickAtFindsOnlyHeapBricks)
{
    Deal(0, 0);
    // The single-brick piece has just been dealt at this very cell, yet a falling piece is not
    // part of the heap.
    EXPECT_EQ(Board().BrickAt(5, 0), nullptr);
    Put(3, 12);
    ASSERT_NE(Board().BrickAt(3, 12), nullptr);
    EXPECT_EQ(Board().BrickAt(3, 12)->X, 3);
    // The same numbers swapped find nothing, and a column beyond the right wall is answered with
    // null.
    EXPECT_EQ(Board().BrickAt(12, 3), nullptr);
}

// Y is the row where the piece's box comes to rest, and Row that of the obstacle, 20 for the
// floor. With a brick at (5, 10) the T's stem stops on row 9, so its box rests at 8 and Row is 10.
TEST_F(BoardRulesTest, FindLandingExamples)
{
    struct LandingCase {
        const char* name;
        uint8_t kind;
        int turns;
        TPoint pos;
        std::vector<Cell> heap;
        TLandingInfo expected;
    };
    const LandingCase cases[] = {
        {"T over an empty well", 8, 0, {4, 0}, {}, {4, 18, true, 20}},
        {"T over a brick under its stem", 8, 0, {4, 0}, {{5, 10}}, {4, 8, true, 10}},
        {"brick one above the floor", 0, 0, {5, 18}, {}, {5, 19, true, 20}},
        {"contact close to the floor keeps the box above it", 1, 3, {0, 17}, {{1, 19}}, {0, 17, true, 19}},
        {"brick on the floor finds nothing", 0, 0, {5, 19}, {}, {0, 0, false, 0}},
    };
    for (const LandingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Deal(c.kind, 0);
        for (const Cell& cell : c.heap)
            Put(cell.col, cell.row);
        for (int i = 0; i < c.turns; ++i)
            Current().Rotate();
        // Set after the turns, so that pos is where the turned piece lies, whatever turning did to
        // its place.
        Current().SetPos(c.pos);
        TLandingInfo info;
        Board().FindLanding(info);
        EXPECT_EQ(info.Found, c.expected.Found);
        // Without a landing only Found is checked; the other members carry no promise then.
        if (c.expected.Found) {
            EXPECT_EQ(info.X, c.expected.X);
            EXPECT_EQ(info.Y, c.expected.Y);
            EXPECT_EQ(info.Row, c.expected.Row);
        }
    }
}

// A piece already on the floor has its shadow at its own place, and the depth is counted from the
// top of its box to row 20: 20 - 19 = 1 for the brick, 20 - 16 = 4 for the upright bar.
TEST_F(BoardRulesTest, ShadowWhenNothingIsFoundUsesTheFloor)
{
    Deal(0, 0);
    Current().SetPos({5, 19});
    EXPECT_FALSE(Board().UpdateShadow());
    EXPECT_EQ(Current().Shadow, (TPoint{5, 19}));
    EXPECT_EQ(Board().ShadowDepth, 1);

    // The upright bar resting on the floor: its last brick is on row 19.
    Deal(4, 0);
    Current().Rotate();
    Current().SetPos({2, 16});
    EXPECT_FALSE(Board().UpdateShadow());
    EXPECT_EQ(Current().Shadow, (TPoint{2, 16}));
    EXPECT_EQ(Board().ShadowDepth, 4);
}

// The depth is the obstacle's row less the piece's row. At 11 the shadow shows, at 10 it does not,
// whether the obstacle is the floor (20 - 9 = 11) or a brick (11 - 0 = 11).
TEST_F(BoardRulesTest, ShadowShowsWhileTheObstacleIsMoreThanTenRowsBelow)
{
    const struct {
        int32_t posY;
        std::vector<Cell> heap;
        bool visible;
        int32_t depth;
    } cases[] = {
        {0, {}, true, 20}, {9, {}, true, 11}, {10, {}, false, 10}, {0, {{5, 11}}, true, 11}, {0, {{5, 10}}, false, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.posY);
        Deal(0, 0);
        for (const Cell& cell : c.heap)
            Put(cell.col, cell.row);
        Current().SetPos({5, c.posY});
        EXPECT_EQ(Board().UpdateShadow(), c.visible);
        EXPECT_EQ(Board().ShadowDepth, c.depth);
    }
}

// The game ends when the piece's row is less than its height: the bar, one row high, only on row
// 0, the square, two high, on rows 0 and 1. Land doesn't ask whether anything supports the piece,
// so these cases can leave it hanging in mid-air.
TEST_F(BoardRulesTest, TopOutEndsTheGameOnlyWhenThePieceRestsAboveItsHeight)
{
    const struct {
        uint8_t kind;
        int32_t posY;
        bool over;
    } cases[] = {{4, 0, true}, {4, 1, false}, {3, 0, true}, {3, 1, true}, {3, 2, false}, {0, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " row " << c.posY);
        Play(c.kind, 7);
        // Kept from before Land, to tell later whether the same object is still the current piece.
        TShape* piece = Board().Current();
        piece->SetPos({3, c.posY});
        Board().Land();
        if (c.over) {
            EXPECT_EQ(Board().Timer->Tag, gsOver);
            EXPECT_FALSE(Board().Timer->Enabled());
            EXPECT_TRUE(Board().MsgVisible);
            EXPECT_EQ(Board().Msg->Text, "Game Over");
            // A piece that tops out isn't locked: it stays the current one and adds nothing to the
            // heap.
            EXPECT_EQ(Board().Current(), piece);
            EXPECT_EQ(Board().Bricks.Count(), 0);
        } else {
            EXPECT_TRUE(Board().Timer->Enabled());
            EXPECT_EQ(Board().Current()->Kind, 7);
            EXPECT_EQ(Board().Bricks.Count(), 4);
            // Both kinds that survive here fill columns 3 and 4 of their top row, so one check
            // serves for both.
            EXPECT_EQ(Board().Rows[std::size_t(c.posY)].substr(3, 2), "11");
        }
        ExpectHeapConsistent();
    }
}

// A Z piece dealt at columns 4-6 over a heap brick hanging at (6, 1), with
// free cells below every brick of the piece: it must not fall or slide through
// the heap, whatever comes next, but top out where it was dealt.
TEST_F(BoardRulesTest, APieceDealtOntoTheHeapLandsWhereItWasDealtAndEndsTheGame)
{
    // Marks the timer's tick in a list that otherwise holds key codes.
    constexpr uint16_t kTick = 0;
    for (uint16_t event : {kTick, vkLeft, vkRight, vkDown, vkUp, vkSpace, vkP, vkA}) {
        SCOPED_TRACE(event);
        Play(0, 5);
        Put(6, 1, 9);
        // On the floor in column 0 the first piece locks with the next tick, which brings in the Z
        // by the normal route rather than by placing it.
        Current().SetPos({0, 19});
        Tick();
        ASSERT_EQ(Board().Current()->Kind, 5);
        ASSERT_EQ(Current().Pos, (TPoint{4, 0}));
        const std::string heap = HeapText();
        // The Z's brick at (6, 1) shares its cell with the heap, and that alone rules out all
        // three moves, free as the cells below are.
        EXPECT_FALSE(Board().CanMoveDown());
        EXPECT_FALSE(Board().CanMoveLeft());
        EXPECT_FALSE(Board().CanMoveRight());
        if (event == kTick)
            Tick();
        else
            Key(event);
        EXPECT_EQ(Board().Timer->Tag, gsOver);
        EXPECT_FALSE(Board().Timer->Enabled());
        EXPECT_TRUE(Board().MsgVisible);
        EXPECT_EQ(Board().Msg->Text, "Game Over");
        EXPECT_EQ(Board().Current()->Kind, 5);
        EXPECT_EQ(Current().Pos, (TPoint{4, 0}));
        EXPECT_EQ(HeapText(), heap);
        // Its landing place is where it lies, so no shadow shows below it.
        EXPECT_FALSE(Board().ShadowVisible);
        ExpectHeapConsistent();
    }
}

TEST_F(BoardRulesTest, LandCreatesHeapBricksOfThePieceKind)
{
    Deal(8, 2);
    Current().SetPos({4, 18});
    Board().Land();
    ASSERT_EQ(Board().Bricks.Count(), 4);
    for (const auto& b : Board().Bricks) {
        EXPECT_EQ(b->Kind, 8);
        EXPECT_EQ(b->Owner, &Board());
    }
    EXPECT_EQ(Board().Rows[18], "0000111000");
    EXPECT_EQ(Board().Rows[19], "0000010000");
    EXPECT_EQ(Board().Current()->Kind, 2);
    // The former next piece has become the current one, and a newly dealt piece has taken its
    // place.
    EXPECT_EQ(Board().Next()->Kind, 0);
    ExpectHeapConsistent();
}

TEST_F(BoardRulesTest, LandKeepsTheHeapInsideTheWellAndOneBrickPerCell)
{
    // An upright bar reaching below the floor locks only its cells in the well.
    Deal(4, 0);
    // Upright from row 18 the bar covers rows 18 to 21; the two cells below row 19 are dropped.
    Current().Rotate();
    Current().SetPos({0, 18});
    Board().Land();
    EXPECT_EQ(Board().Bricks.Count(), 2);
    EXPECT_EQ(Board().Rows[18], "1000000000");
    EXPECT_EQ(Board().Rows[19], "1000000000");
    ExpectHeapConsistent();

    // A piece lying over a heap brick leaves that brick alone.
    Deal(7, 0);
    // The two-brick piece covers (4, 10) and (5, 10). Only the free cell gets a new brick, and the
    // old one keeps its kind 9.
    Put(5, 10, 9);
    Current().SetPos({4, 10});
    Board().Land();
    EXPECT_EQ(Board().Bricks.Count(), 2);
    EXPECT_EQ(Board().BrickAt(5, 10)->Kind, 9);
    EXPECT_EQ(Board().BrickAt(4, 10)->Kind, 7);
    EXPECT_EQ(Board().Rows[10], "0000110000");
    ExpectHeapConsistent();
}

// Each cleared row adds the new line count times the level held before that row. The fifth adds 5
// x 1, and only then does the level become 2; the sixth adds 6 x 2 = 12, from 15 to 27. The level
// is lines / 5 + 1. The board isn't dealt anew between table rows, so their order matters.
TEST_F(BoardRulesTest, CountersScoreLevelAndIntervalRowByRow)
{
    const struct {
        int32_t lines, score, level;
        uint32_t interval;
    } table[] = {
        {1, 1, 1, 900},   {2, 3, 1, 900},   {3, 6, 1, 900},   {4, 10, 1, 900},  {5, 15, 2, 800},
        {6, 27, 2, 800},  {7, 41, 2, 800},  {8, 57, 2, 800},  {9, 75, 2, 800},  {10, 95, 3, 700},
    };
    Deal(0, 0);
    // The starting interval is that of no level in the table: the first clear brings it to 900
    // although the level stays 1.
    EXPECT_EQ(Board().Timer->Interval(), 1000u);
    for (const auto& row : table) {
        FillRow(19, "1111111111");
        Board().ClearLines();
        EXPECT_EQ(Board().Lines, row.lines);
        EXPECT_EQ(Board().Score, row.score);
        EXPECT_EQ(Board().Level, row.level);
        EXPECT_EQ(Board().Timer->Interval(), row.interval);
    }
    EXPECT_EQ(Board().Bricks.Count(), 0);
}

// The interval falls by 100 per level down to 100 at level 9, then starts over at 1000 with level
// 10 instead of reaching zero.
TEST_F(BoardRulesTest, IntervalCyclesWithTheLevel)
{
    const struct {
        int32_t lines, level;
        uint32_t interval;
    } cases[] = {{40, 9, 100}, {44, 9, 100}, {45, 10, 1000}, {49, 10, 1000}, {50, 11, 900}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        Deal(0, 0);
        // One line short of the case, with the level that belongs to that count, so a single clear
        // crosses the boundary.
        Board().Lines = c.lines - 1;
        Board().Level = (c.lines - 1) / 5 + 1;
        FillRow(19, "1111111111");
        Board().ClearLines();
        EXPECT_EQ(Board().Level, c.level);
        EXPECT_EQ(Board().Timer->Interval(), c.interval);
    }
}

// The square fills columns 0 and 1 of both rows. The fourth line adds 4 and the fifth adds 5,
// still at level 1, so 6 becomes 15. The bricks above fall by two rows, from 17 to 19 and from 16
// to 18.
TEST_F(BoardRulesTest, TwoRowsClearedByOneLockAreScoredOneAfterTheOther)
{
    Deal(3, 0);
    Board().Lines = 3;
    Board().Score = 6;
    FillRow(18, "0011111111");
    FillRow(19, "0011111111");
    Put(3, 17, 5);
    Put(7, 16, 6);
    Current().SetPos({0, 18});
    Board().Land();
    EXPECT_EQ(Board().Lines, 5);
    EXPECT_EQ(Board().Score, 15);
    EXPECT_EQ(Board().Level, 2);
    EXPECT_EQ(Board().Timer->Interval(), 800u);
    ASSERT_EQ(Board().Bricks.Count(), 2);
    EXPECT_EQ(Board().BrickAt(3, 19)->Kind, 5);
    EXPECT_EQ(Board().BrickAt(7, 18)->Kind, 6);
    EXPECT_EQ(Board().Rows[0], "0000000000");
    ExpectHeapConsistent();
}

// The first two cases add 101 x 1 and end one below the limit and exactly on it. In the last,
// 50001 x 50000 is itself beyond 32 bits, so capping the sum after a 32-bit product would come too
// late.
TEST_F(BoardRulesTest, ScoreStopsAtTheLargestValue)
{
    const struct {
        int32_t score, level, lines, expected;
    } cases[] = {
        {INT32_MAX - 102, 1, 100, INT32_MAX - 1},
        {INT32_MAX - 101, 1, 100, INT32_MAX},
        {INT32_MAX - 5, 1000, 100, INT32_MAX},
        {INT32_MAX, 50000, 50000, INT32_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        Deal(0, 0);
        Board().Score = c.score;
        Board().Level = c.level;
        Board().Lines = c.lines;
        FillRow(19, "1111111111");
        Board().ClearLines();
        EXPECT_EQ(Board().Score, c.expected);
    }
}

// The bar, dealt over columns 3 to 6, stops on row 11 because of the one brick under its second
// cell, and is locked by the call itself, with no tick.
TEST_F(BoardRulesTest, DropLocksThePieceOnTheHeap)
{
    Deal(4, 0);
    Put(4, 12);
    Board().Drop();
    EXPECT_EQ(Board().Rows[11], "0001111000");
    ExpectHeapConsistent();
}

TEST_F(BoardRulesTest, RestartKeepsThePiecesWhereTheyAreAndNewGameDealsNewOnes)
{
    Play(5, 6);
    // RestartGame takes neither of these, so both are still there for NewGame.
    Queue({9, 10});
    Current().SetPos({1, 7});
    Put(0, 19);
    Board().Lines = 4;
    Board().Score = 10;
    Board().Level = 3;
    TShape* current = Board().Current();
    TShape* next = Board().Next();

    Board().RestartGame();
    // Pointers are compared, as equal kinds would not show that the pieces themselves were kept.
    EXPECT_EQ(Board().Current(), current);
    EXPECT_EQ(Board().Next(), next);
    EXPECT_EQ(Current().Pos, (TPoint{1, 7}));
    EXPECT_EQ(Board().Bricks.Count(), 0);
    EXPECT_EQ(Board().Rows[19], "0000000000");
    EXPECT_EQ(Board().Lines, 0);
    EXPECT_EQ(Board().Level, 1);
    EXPECT_EQ(Board().Score, 0);
    EXPECT_EQ(Board().Timer->Tag, gsPrepared);
    EXPECT_EQ(Board().Msg->Text, "Restart Game");

    // A brick again, so that NewGame has a heap of its own to clear.
    Put(0, 19);
    Board().NewGame();
    EXPECT_EQ(Board().Current()->Kind, 9);
    EXPECT_EQ(Board().Next()->Kind, 10);
    EXPECT_EQ(Current().Pos, (TPoint{4, 0}));
    EXPECT_EQ(Board().Bricks.Count(), 0);
    EXPECT_EQ(Board().Msg->Text, "Start Game");
}
