/*
 * Checks how keys and timer ticks move a game between its states, lock and turn pieces, and update
 * the shadow and the tile set. Most tests walk a table or list of cases and build a new window for
 * each through Reset or Reach, so no case inherits the heap, tag or closed flag of the one before.
 * Pieces are often placed by hand with SetPos, after which one key or tick is sent and the board
 * is inspected.
 */
#include "BoardFixture.h"
#include "KeyCodes.h"
#include <vector>

namespace {

class BoardFlowTest : public BoardFixture {
protected:
    std::vector<TPoint> Cells() { return CellsOf(Current()); }
    // Collects brick positions in brick order. They are relative to the shape's Pos, so a piece on
    // the board can be compared with a loose TShape that was never placed.
    static std::vector<TPoint> CellsOf(const TShape& s)
    {
        std::vector<TPoint> cells;
        for (int i = 0; i < s.Count(); ++i)
            cells.push_back({s.Brick(i)->X, s.Brick(i)->Y});
        return cells;
    }
};

// Event value in the state table that means a timer tick, so it must differ from the key codes
// used there.
constexpr uint16_t kTick = 0;

}  // namespace

TEST_F(BoardFlowTest, StateMachine)
{
    // One transition: the starting state, the event sent, and then what the timer, its tag, the
    // message and the window must show afterwards.
    struct Row {
        State from;
        uint16_t event;
        bool enabled;
        int32_t tag;
        bool msgVisible;
        const char* text;
        bool closed;
    };
    // The tag alone does not tell the state. gsPrepared with the timer off waits for Enter, and
    // with it on is a running game; gsPaused likewise covers both a paused and a resumed game.
    // Escape therefore closes the window in the paused row but only ends the game in the resumed
    // one.
    const Row rows[] = {
        {State::Prepared, vkReturn, true, gsPrepared, false, "Restart Game", false},
        {State::Prepared, vkP, false, gsPrepared, true, "Start Game", false},
        {State::Prepared, vkSpace, false, gsPrepared, true, "Start Game", false},
        {State::Prepared, vkEscape, false, gsPrepared, true, "Start Game", true},
        {State::Prepared, vkQ, false, gsPrepared, true, "Start Game", true},
        {State::Play, vkP, false, gsPaused, true, " Paused", false},
        {State::Play, vkEscape, false, gsEscape, true, "Game Over", false},
        {State::Play, vkQ, false, gsQuit, true, "Game Over", false},
        {State::Play, vkReturn, true, gsPrepared, false, "Restart Game", false},
        {State::Play, kTick, true, gsPrepared, false, "Restart Game", false},
        {State::Paused, vkReturn, true, gsPaused, false, " Paused", false},
        {State::Paused, vkP, false, gsPaused, true, " Paused", false},
        {State::Paused, vkDown, false, gsPaused, true, " Paused", false},
        {State::Paused, vkEscape, false, gsPaused, true, " Paused", true},
        {State::Resumed, vkEscape, false, gsEscape, true, "Game Over", false},
        {State::Resumed, vkP, false, gsPaused, true, " Paused", false},
        {State::Escape, vkReturn, false, gsFresh, true, "Game Start", false},
        {State::Escape, vkEscape, false, gsEscape, true, "Game Over", true},
        {State::Quit, vkReturn, false, gsFresh, true, "Game Start", false},
        {State::Quit, vkQ, false, gsQuit, true, "Game Over", true},
        {State::Over, vkReturn, false, gsFresh, true, "Game Start", false},
        {State::Over, vkEscape, false, gsOver, true, "Game Over", true},
        {State::Over, vkSpace, false, gsOver, true, "Game Over", false},
        {State::Fresh, vkReturn, true, gsPrepared, false, "Start Game", false},
        {State::Fresh, vkEscape, false, gsFresh, true, "Game Start", true},
        {State::Fresh, vkQ, false, gsFresh, true, "Game Start", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "from state " << int(r.from) << ", event " << r.event);
        Reach(r.from);
        if (r.event == kTick)
            Tick();
        else
            Key(r.event);
        EXPECT_EQ(Board().Timer->Enabled(), r.enabled);
        EXPECT_EQ(Board().Timer->Tag, r.tag);
        EXPECT_EQ(Board().MsgVisible, r.msgVisible);
        // The text is compared even when the message is hidden, so a row with msgVisible false
        // still names the text left behind.
        EXPECT_EQ(Board().Msg->Text, r.text);
        EXPECT_EQ(form_->Closed(), r.closed);
    }
}

TEST_F(BoardFlowTest, EscBeforeTheFirstGameClosesTheWindow)
{
    Reset();
    // A second window, built without the fixture's piece queue or its DoShow call, gets Escape as
    // its first input.
    ScopedMainWindow window;
    window->KeyDown(vkEscape, 0);
    EXPECT_TRUE(window->Closed());
}

TEST_F(BoardFlowTest, AnyKeyLocksARestingPiece)
{
    for (uint16_t k : {vkReturn, vkEscape, vkQ, vkP, vk1, vkSpace, vkUp, vkDown, vkA}) {
        SCOPED_TRACE(k);
        Reach(State::Play);
        // Kind 8 placed here fills columns 4 to 6 of row 18 and column 5 of row 19, so it already
        // rests on the floor.
        Current().SetPos({4, 18});
        Key(k);
        EXPECT_TRUE(Board().Timer->Enabled());
        // The lock takes the place of the key's usual effect: Escape and Q do not end the game and
        // P does not pause it.
        EXPECT_EQ(Board().Timer->Tag, gsPrepared);
        EXPECT_EQ(Board().Rows[18], "0000111000");
        EXPECT_EQ(Board().Rows[19], "0000010000");
        EXPECT_EQ(Board().Current()->Kind, 3);
        EXPECT_FALSE(form_->Closed());
    }
}

TEST_F(BoardFlowTest, SidewaysKeysMoveBeforeTheLockTest)
{
    // For the locked cases the piece is against a wall and cannot move, so the field to is left
    // empty and not read.
    const struct {
        uint16_t key;
        TPoint from;
        bool locked;
        TPoint to;
    } cases[] = {
        {vkLeft, {5, 10}, false, {4, 10}},
        {vkRight, {5, 10}, false, {6, 10}},
        {vkLeft, {0, 10}, true, {}},
        {vkRight, {9, 10}, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " from " << c.from.X);
        Reset();
        Play(0, 3);
        // This brick lies right under the starting cell. A move to the next column gets the piece
        // off it and avoids the lock; a piece held by the wall still rests on it and locks in row
        // 10.
        Put(c.from.X, 11);
        Current().SetPos(c.from);
        Key(c.key);
        if (c.locked) {
            EXPECT_EQ(Board().Current()->Kind, 3);
            EXPECT_NE(Board().BrickAt(c.from.X, 10), nullptr);
        } else {
            EXPECT_EQ(Board().Current()->Kind, 0);
            EXPECT_EQ(Current().Pos, c.to);
        }
    }
}

// A sideways move that locks the piece hands the shadow to the new piece, or
// to the piece that topped out, as a tick does; no old shade is left drawn.
TEST_F(BoardFlowTest, ShadowFollowsTheNewPieceAfterASidewaysKeyLocks)
{
    const TPixel well = MakePixel(105, 105, 105);
    // The expected shadow row is the blocking row less the height of the piece: the two-high
    // square above a brick in row 18 has its shadow at 18 - 2 = 16, and above row 5 at 5 - 2 = 3.
    const struct {
        const char* name;
        TPoint from;
        uint16_t key;
        TPoint heap;
        bool over;
        bool visible;
        int32_t depth;
        TPoint shadow;
    } cases[] = {
        // The square dealt next falls onto the brick just locked in row 18.
        {"lock low, new shadow shows", {5, 18}, vkLeft, {4, 19}, false, true, 18, {4, 16}},
        // It is stopped high by the brick just locked in row 5: no shadow.
        {"lock high, new shadow hidden", {5, 5}, vkLeft, {4, 6}, false, false, 5, {4, 3}},
        {"lock from the right", {3, 5}, vkRight, {4, 6}, false, false, 5, {4, 3}},
        // The single brick moves onto a column that reaches row 1 and tops out.
        {"top-out", {5, 0}, vkLeft, {4, 1}, true, false, 1, {4, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Play(0, 3);
        Put(c.heap.X, c.heap.Y);
        Current().SetPos(c.from);
        // SetPos moved the piece by hand, so the shadow is worked out again here. The key then
        // starts from a shadow that belongs to the old piece.
        Board().ShadowVisible = Board().UpdateShadow();
        Key(c.key);
        // These two are ASSERTs because the shadow values below mean nothing if the wrong piece is
        // current; a failure ends the whole test, not just this case.
        ASSERT_EQ(Board().Timer->Tag == gsOver, c.over);
        ASSERT_EQ(Board().Current()->Kind, c.over ? 0 : 3);
        EXPECT_EQ(Board().ShadowVisible, c.visible);
        EXPECT_EQ(Board().ShadowDepth, c.depth);
        EXPECT_EQ(Current().Shadow, c.shadow);
        if (c.over)
            Key(vkReturn);
        // Hidden so that the message cannot cover the pixels sampled below.
        Board().MsgVisible = false;
        Board().Paint();
        // A stale shade would lie in the top-left cells or at the foot of column 5.
        EXPECT_EQ(Board().Buffer->Pixel(0, 0), well);
        EXPECT_EQ(Board().Buffer->Pixel(30, 30), well);
        // With cells of 25 pixels, 130 / 25 is column 5 and 480 / 25 is row 19.
        EXPECT_EQ(Board().Buffer->Pixel(130, 480), well);
        if (c.visible) {
            // The shade darkens with depth: at depth 18 it is 105 - 2 * 8 = 89, which differs from
            // the well's 105.
            const uint8_t grey = uint8_t(105 - 2 * (c.depth - 10));
            EXPECT_EQ(Board().Buffer->Pixel(25 * c.shadow.X + 5, 25 * c.shadow.Y + 5), MakePixel(grey, grey, grey));
        }
    }
}

TEST_F(BoardFlowTest, DownAndTicksLowerThePieceAndUpdateTheShadow)
{
    Play(0, 3);
    Key(vkDown);
    EXPECT_EQ(Current().Pos, (TPoint{5, 1}));
    Tick();
    EXPECT_EQ(Current().Pos, (TPoint{5, 2}));
    // From row 2 it is 18 rows to the floor line at 20.
    EXPECT_EQ(Board().ShadowDepth, 18);
    EXPECT_TRUE(Board().ShadowVisible);
    Current().SetPos({5, 10});
    // The tick takes the piece to row 11, too near the floor for a shadow to show.
    Tick();
    EXPECT_FALSE(Board().ShadowVisible);
    // In the bottom row a tick locks the piece instead of lowering it, and the next kind takes
    // over.
    Current().SetPos({5, 19});
    Tick();
    EXPECT_EQ(Board().Rows[19], "0000010000");
    EXPECT_EQ(Board().Current()->Kind, 3);
}

TEST_F(BoardFlowTest, FirstEnterKeepsTheDealtPiecesAndLaterGamesDealNewOnes)
{
    Reset();
    Deal(5, 6);
    TShape* current = Board().Current();
    // Queued before Enter, so a first Enter that dealt again would bring up kind 9 instead of
    // keeping 5.
    Queue({9, 10});
    Key(vkReturn);
    EXPECT_EQ(Board().Current(), current);
    EXPECT_EQ(Board().Current()->Kind, 5);
    EXPECT_EQ(Board().Next()->Kind, 6);

    // Escape ends the game, the first Enter leads to gsFresh and the second starts play. Finding 9
    // and 10 afterwards also shows that nothing took kinds from the queue earlier.
    Key(vkEscape);
    Key(vkReturn);
    Key(vkReturn);
    EXPECT_TRUE(Board().Timer->Enabled());
    EXPECT_EQ(Board().Current()->Kind, 9);
    EXPECT_EQ(Board().Next()->Kind, 10);
}

TEST_F(BoardFlowTest, DigitKeysSwitchTheTileSetInEveryState)
{
    for (State s : {State::Prepared, State::Play, State::Paused, State::Over}) {
        SCOPED_TRACE(int(s));
        Reach(s);
        const bool enabled = Board().Timer->Enabled();
        const int32_t tag = Board().Timer->Tag;
        // The tile set is the digit less one. Going 3, 2, 1 means the second and third presses
        // must each change the value.
        Key(vk3);
        EXPECT_EQ(form_->TileSet, 2);
        Key(vk2);
        EXPECT_EQ(form_->TileSet, 1);
        Key(vk1);
        EXPECT_EQ(form_->TileSet, 0);
        EXPECT_EQ(Board().Timer->Enabled(), enabled);
        EXPECT_EQ(Board().Timer->Tag, tag);
    }
}

// The Up key refuses a turn that would leave the well at the right or at the
// bottom, or that would lay bricks over the heap.
TEST_F(BoardFlowTest, TurnStaysInsideTheWellAndOffTheHeap)
{
    struct TurnCase {
        const char* name;
        uint8_t kind;
        int turns;
        TPoint pos;
        std::vector<TPoint> heap;
        bool turned;
    };
    // A turned bar hangs down from its Pos: from row 16 it covers rows 16 to 19 and fits, while
    // from row 17 it would need row 20. Turned back from upright, it runs to the right: from
    // column 6 it ends at column 9, from column 7 it would need column 10.
    const TurnCase cases[] = {
        {"bar in open space", 4, 0, {3, 5}, {}, true},
        {"bar reaching row 19", 4, 0, {3, 16}, {}, true},
        {"bar reaching below the floor", 4, 0, {3, 17}, {}, false},
        {"three-bar reaching below the floor", 10, 0, {3, 18}, {}, false},
        {"bar across a heap brick", 4, 0, {3, 5}, {{3, 7}}, false},
        {"bar beside a heap brick", 4, 0, {3, 5}, {{4, 7}}, true},
        {"upright bar one column in", 4, 1, {6, 5}, {}, true},
        {"upright bar at the right wall", 4, 1, {7, 5}, {}, false},
        {"L turning into a heap brick", 1, 0, {4, 5}, {{4, 7}}, false},
        {"T turning down to row 19", 8, 0, {4, 17}, {}, true},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // The next kind is 0, which no case uses, so an unwanted lock shows up as a changed kind.
        Play(c.kind, 0);
        for (const TPoint& p : c.heap)
            Put(p.X, p.Y);
        for (int i = 0; i < c.turns; ++i)
            Current().Rotate();
        Current().SetPos(c.pos);
        // A loose shape given the same turns, plus one if the key should succeed, supplies the
        // expected cells.
        TShape expected(c.kind);
        for (int i = 0; i < c.turns + (c.turned ? 1 : 0); ++i)
            expected.Rotate();
        Key(vkUp);
        EXPECT_EQ(Board().Current()->Kind, c.kind) << "the piece must not lock";
        EXPECT_EQ(Current().Pos, c.pos);
        EXPECT_EQ(Cells(), CellsOf(expected));
        Board().Drop();
        // Whether the turn was made or refused, the heap must still hold one brick per cell,
        // inside the well and in step with Rows.
        ExpectHeapConsistent();
    }
}
