#include "BoardFixture.h"
#include <vector>

namespace {

enum class State { Prepared, Play, Paused, Resumed, Escape, Quit, Over, Fresh };

class BoardFlowTest : public BoardFixture {
protected:
    // Brings a new board into the state by the keys and ticks a player would use.
    void Reach(State s)
    {
        Reset();
        Deal(8, 3);
        switch (s) {
        case State::Prepared:
            break;
        case State::Play:
            Key(key::Enter);
            break;
        case State::Paused:
            Key(key::Enter);
            Key(key::P);
            break;
        case State::Resumed:
            Key(key::Enter);
            Key(key::P);
            Key(key::Enter);
            break;
        case State::Escape:
            Key(key::Enter);
            Key(key::Esc);
            break;
        case State::Quit:
            Key(key::Enter);
            Key(key::Q);
            break;
        case State::Over:
        case State::Fresh:
            Key(key::Enter);
            Put(4, 1);
            Tick();
            if (s == State::Fresh)
                Key(key::Enter);
            break;
        }
    }

    std::vector<TPoint> Cells() { return CellsOf(Current()); }
    static std::vector<TPoint> CellsOf(const TShape& s)
    {
        std::vector<TPoint> cells;
        for (int i = 0; i < s.Count(); ++i)
            cells.push_back({s.Brick(i)->X, s.Brick(i)->Y});
        return cells;
    }
};

constexpr uint16_t kTick = 0;

}  // namespace

TEST_F(BoardFlowTest, StateMachine)
{
    struct Row {
        State from;
        uint16_t event;
        bool enabled;
        int32_t tag;
        bool msgVisible;
        const char* text;
        bool closed;
    };
    const Row rows[] = {
        {State::Prepared, key::Enter, true, gsPrepared, false, "Restart Game", false},
        {State::Prepared, key::P, false, gsPrepared, true, "Start Game", false},
        {State::Prepared, key::Space, false, gsPrepared, true, "Start Game", false},
        {State::Prepared, key::Esc, false, gsPrepared, true, "Start Game", true},
        {State::Prepared, key::Q, false, gsPrepared, true, "Start Game", true},
        {State::Play, key::P, false, gsPaused, true, " Paused", false},
        {State::Play, key::Esc, false, gsEscape, true, "Game Over", false},
        {State::Play, key::Q, false, gsQuit, true, "Game Over", false},
        {State::Play, key::Enter, true, gsPrepared, false, "Restart Game", false},
        {State::Play, kTick, true, gsPrepared, false, "Restart Game", false},
        {State::Paused, key::Enter, true, gsPaused, false, " Paused", false},
        {State::Paused, key::P, false, gsPaused, true, " Paused", false},
        {State::Paused, key::Down, false, gsPaused, true, " Paused", false},
        {State::Paused, key::Esc, false, gsPaused, true, " Paused", true},
        {State::Resumed, key::Esc, false, gsEscape, true, "Game Over", false},
        {State::Resumed, key::P, false, gsPaused, true, " Paused", false},
        {State::Escape, key::Enter, false, gsFresh, true, "Game Start", false},
        {State::Escape, key::Esc, false, gsEscape, true, "Game Over", true},
        {State::Quit, key::Enter, false, gsFresh, true, "Game Start", false},
        {State::Quit, key::Q, false, gsQuit, true, "Game Over", true},
        {State::Over, key::Enter, false, gsFresh, true, "Game Start", false},
        {State::Over, key::Esc, false, gsOver, true, "Game Over", true},
        {State::Over, key::Space, false, gsOver, true, "Game Over", false},
        {State::Fresh, key::Enter, true, gsPrepared, false, "Start Game", false},
        {State::Fresh, key::Esc, false, gsFresh, true, "Game Start", true},
        {State::Fresh, key::Q, false, gsFresh, true, "Game Start", true},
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
        EXPECT_EQ(Board().Msg->Text, r.text);
        EXPECT_EQ(form_->Closed(), r.closed);
    }
}

TEST_F(BoardFlowTest, EscBeforeTheFirstGameClosesTheWindow)
{
    Reset();
    ScopedMainWindow window;
    window->KeyDown(key::Esc, 0);
    EXPECT_TRUE(window->Closed());
}

TEST_F(BoardFlowTest, AnyKeyLocksARestingPiece)
{
    for (uint16_t k : {key::Enter, key::Esc, key::Q, key::P, key::One, key::Space, key::Up, key::Down, uint16_t(65)}) {
        SCOPED_TRACE(k);
        Reach(State::Play);
        Current().SetPos({4, 18});
        Key(k);
        EXPECT_TRUE(Board().Timer->Enabled());
        EXPECT_EQ(Board().Timer->Tag, gsPrepared);
        EXPECT_EQ(Board().Rows[18], "0000111000");
        EXPECT_EQ(Board().Rows[19], "0000010000");
        EXPECT_EQ(Board().Current()->Kind, 3);
        EXPECT_FALSE(form_->Closed());
    }
}

TEST_F(BoardFlowTest, SidewaysKeysMoveBeforeTheLockTest)
{
    const struct {
        uint16_t key;
        TPoint from;
        bool locked;
        TPoint to;
    } cases[] = {
        {key::Left, {5, 10}, false, {4, 10}},
        {key::Right, {5, 10}, false, {6, 10}},
        {key::Left, {0, 10}, true, {}},
        {key::Right, {9, 10}, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " from " << c.from.X);
        Reset();
        Play(0, 3);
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

TEST_F(BoardFlowTest, DownAndTicksLowerThePieceAndUpdateTheShadow)
{
    Play(0, 3);
    Key(key::Down);
    EXPECT_EQ(Current().Pos, (TPoint{5, 1}));
    Tick();
    EXPECT_EQ(Current().Pos, (TPoint{5, 2}));
    EXPECT_EQ(Board().ShadowDepth, 18);
    EXPECT_TRUE(Board().ShadowVisible);
    Current().SetPos({5, 10});
    Tick();
    EXPECT_FALSE(Board().ShadowVisible);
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
    Queue({9, 10});
    Key(key::Enter);
    EXPECT_EQ(Board().Current(), current);
    EXPECT_EQ(Board().Current()->Kind, 5);
    EXPECT_EQ(Board().Next()->Kind, 6);

    Key(key::Esc);
    Key(key::Enter);
    Key(key::Enter);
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
        Key(key::Three);
        EXPECT_EQ(form_->TileSet, 2);
        Key(key::Two);
        EXPECT_EQ(form_->TileSet, 1);
        Key(key::One);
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
        Play(c.kind, 0);
        for (const TPoint& p : c.heap)
            Put(p.X, p.Y);
        for (int i = 0; i < c.turns; ++i)
            Current().Rotate();
        Current().SetPos(c.pos);
        TShape expected(c.kind);
        for (int i = 0; i < c.turns + (c.turned ? 1 : 0); ++i)
            expected.Rotate();
        Key(key::Up);
        EXPECT_EQ(Board().Current()->Kind, c.kind) << "the piece must not lock";
        EXPECT_EQ(Current().Pos, c.pos);
        EXPECT_EQ(Cells(), CellsOf(expected));
        Board().Drop();
        ExpectHeapConsistent();
    }
}
