/*
 * Proves that the board checker reports broken rules and stays quiet on legal play. The fixture
 * drives a real game through a harness, with a scripted queue of pieces so that each position is
 * known in advance. Tests bring the game to a clean state, alter the board directly, and then ask
 * for a check, which judges the board both by itself and against the state remembered from the
 * previous check. That order matters: without a clean check just before the change, the rules that
 * compare two states have nothing to compare with.
 */
#include "BoardInvariants.h"
#include "GameHarness.h"
#include "KeyCodes.h"
#include "TBoard.h"
#include "TFormMain.h"
#include "ScopedMainWindow.h"
#include <climits>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>

namespace {

// A window whose pieces come from a queue (kind 0 once it runs dry).
class InvariantsTest : public ::testing::Test {
protected:
    void Open(std::initializer_list<uint8_t> kinds)
    {
        // The queue must be filled before the new harness exists, because the harness draws its
        // pieces through the callback below.
        kinds_ = kinds;
        // The old window goes first: it hands back the timer clock it set.
        harness_.reset();
        harness_ = std::make_unique<GameHarness>([this] {
            if (kinds_.empty())
                return uint8_t(0);
            const uint8_t k = kinds_.front();
            kinds_.pop_front();
            return k;
        });
    }

    // A game in play with a bar of four on the floor, a square on it and a T
    // piece current at the top.
    void StartWithHeap()
    {
        // Kinds 4 and 3 are the first pair, and each drop draws one more: after two drops 8 is
        // current, 10 is next and the last 0 is still queued.
        Open({4, 3, 8, 10, 0});
        for (uint16_t k : {vkReturn, vkSpace, vkSpace})
            ASSERT_EQ(Key(k), Clean());
        ASSERT_EQ(Board().Current()->Kind, 8);
    }

    std::vector<std::string> Key(uint16_t k) { return harness_->Apply(GameEvent::MakeKey(k)); }
    std::vector<std::string> Tick() { return harness_->Apply(GameEvent::MakeTick()); }
    TBoard& Board() { return harness_->Board(); }

    // Adds a landed brick and marks its cell in Rows as well, since CheckHeap reports any
    // disagreement between the two. The pieces must have been dealt, so that the row has its ten
    // characters, and the cell must be free.
    void Put(int32_t col, int32_t row)
    {
        Board().Bricks.Add(std::make_unique<TBrick>(&Board(), TPoint{col, row}, 0, 25, 25));
        Board().Rows[std::size_t(row)][std::size_t(col)] = '1';
    }

    // Spelled as a function because EXPECT_EQ cannot deduce a type from a bare pair of braces;
    // comparing whole vectors also prints the broken rules on failure.
    static std::vector<std::string> Clean() { return {}; }

    // Declared before harness_ and so destroyed after it, which keeps the queue alive for as long
    // as the callback may read it.
    std::deque<uint8_t> kinds_;
    std::unique_ptr<GameHarness> harness_;
};

// Looks for one substring among all the reports, because a single change can break several rules:
// a score of -1 is reported both as negative and as wrong for 0 lines.
bool Mentions(const std::vector<std::string>& broken, const std::string& text)
{
    for (const std::string& b : broken)
        if (b.find(text) != std::string::npos)
            return true;
    return false;
}

std::string Join(const std::vector<std::string>& broken)
{
    std::string s;
    for (const std::string& b : broken)
        s += b + "; ";
    return s;
}

// Make alters a board that StartWithHeap has left in play, and Expected is part of a message that
// must then appear.
struct Fault {
    const char* Name;
    std::function<void(TBoard&)> Make;
    const char* Expected;
};

// Keeps level and interval in step with the lines, but takes the score as given, so the caller
// must pass the one ScoreAfter yields. Six lines give level 6 / 5 + 1 = 2 and an interval of 800,
// and need a score of 27.
void MoveCounters(TBoard& b, int32_t lines, int32_t score)
{
    b.Lines = lines;
    b.Level = lines / 5 + 1;
    b.Score = score;
    b.Timer->SetInterval(uint32_t(lines == 0 ? 1000 : 1000 - (b.Level % 10) * 100));
}

const Fault kFaults[] = {
    {"brick below the floor",
     [](TBoard& b) { b.Bricks.Add(std::make_unique<TBrick>(&b, TPoint{2, 20}, 0, 25, 25)); },
     "outside columns 0-9, rows 1-19"},
    {"brick in row 0",
     [](TBoard& b) {
         // CheckHeap leaves a brick outside its range out of the grid, so the mark in Rows[0] is
         // reported too; the test only needs the range message.
         b.Bricks.Add(std::make_unique<TBrick>(&b, TPoint{0, 0}, 0, 25, 25));
         b.Rows[0][0] = '1';
     },
     "outside columns 0-9, rows 1-19"},
    {"brick beyond the right wall",
     [](TBoard& b) { b.Bricks.Add(std::make_unique<TBrick>(&b, TPoint{10, 5}, 0, 25, 25)); },
     "outside columns 0-9, rows 1-19"},
    {"two bricks in one cell",
     [](TBoard& b) { b.Bricks.Add(std::make_unique<TBrick>(&b, TPoint{3, 19}, 0, 25, 25)); },
     "two heap bricks at (3, 19)"},
    {"a row marks a cell without a brick", [](TBoard& b) { b.Rows[10][7] = '1'; }, "Rows[10] says '1' at column 7"},
    {"a brick missing from its row", [](TBoard& b) { b.Rows[19][3] = '0'; }, "Rows[19] says '0' at column 3"},
    {"a row of the wrong length", [](TBoard& b) { b.Rows[4] = "000"; }, "not ten characters"},
    {"a third piece", [](TBoard& b) { b.Shapes.Add(std::make_unique<TShape>(uint8_t(1))); }, "Shapes holds 3"},
    {"one piece only", [](TBoard& b) { b.Shapes.Delete(1); }, "Shapes holds 1"},
    {"no pieces after the deal", [](TBoard& b) { b.Shapes.Clear(); }, "Shapes holds 0"},
    {"piece through the right wall", [](TBoard& b) { b.Current()->SetPos({8, 3}); }, "outside the walls"},
    {"piece through the left wall", [](TBoard& b) { b.Current()->SetPos({-1, 3}); }, "outside the walls"},
    {"piece through the floor", [](TBoard& b) { b.Current()->SetPos({0, 19}); }, "outside the well"},
    {"piece above the well", [](TBoard& b) { b.Current()->SetPos({0, -1}); }, "outside the well"},
    {"piece moved onto the heap", [](TBoard& b) { b.Current()->SetPos({3, 17}); }, "moved onto heap bricks at"},
    {"piece pushed off its box's corner",
     [](TBoard& b) {
         for (const auto& brick : b.Current()->Bricks)
             brick->SetPos({brick->X + 1, brick->Y});
     },
     "does not touch"},
    {"next piece moved", [](TBoard& b) { b.Next()->MoveY(1); }, "next piece has left"},
    {"shadow of an earlier piece",
     [](TBoard& b) {
         b.ShadowVisible = true;
         b.ShadowDepth = 15;
         b.Current()->SetShadow({0, 0});
     },
     "is not the current piece's landing place"},
    {"shadow left behind by a move", [](TBoard& b) { b.Current()->MoveX(-1); }, "is not the current piece's landing place"},
    {"level out of step", [](TBoard& b) { b.Level = 2; }, "Level is 2 with 0 lines"},
    {"score out of step", [](TBoard& b) { b.Score = 7; }, "Score is 7 after 0 lines, not 0"},
    {"negative score", [](TBoard& b) { b.Score = -1; }, "Score is negative"},
    {"interval not reset", [](TBoard& b) { b.Timer->SetInterval(900); }, "Timer.Interval is 900"},
    {"interval of the wrong level",
     [](TBoard& b) {
         // Ten lines mean level 3 and 1000 - 300 = 700 ms, so the 800 set next belongs to level 2.
         MoveCounters(b, 10, 95);
         b.Timer->SetInterval(800);
     },
     "Timer.Interval is 800 at level 3"},
    {"lines lost",
     [](TBoard& b) {
         // Five and six lines share level 2 and 800 ms, so after the change only the score gives
         // the lost line away.
         MoveCounters(b, 6, 27);
         b.Lines = 5;
     },
     "Score is 27 after 5 lines, not 15"},
    {"timer runs in a stopped state", [](TBoard& b) { b.Timer->Tag = gsOver; }, "the timer runs with Tag 0"},
    {"plate shown in play", [](TBoard& b) { b.MsgVisible = true; }, "plate is shown while the game is in play"},
    {"stopped in no state",
     [](TBoard& b) {
         b.Timer->SetEnabled(false);
         b.Timer->Tag = 5;
         b.MsgVisible = true;
     },
     "which is no game state"},
    {"stopped with the plate hidden",
     [](TBoard& b) {
         b.Timer->SetEnabled(false);
         b.Timer->Tag = gsPaused;
         b.Msg->SetText(" Paused");
     },
     "plate is hidden"},
    {"plate of another state",
     [](TBoard& b) {
         b.Timer->SetEnabled(false);
         b.Timer->Tag = gsEscape;
         b.ShowMsg(" Paused");
     },
     "reads \" Paused\" in Tag 27"},
    {"game over below the top",
     [](TBoard& b) {
         // The game may only end when the top row minus the height is below 0; from row 5 even a
         // piece four rows high gives 1.
         b.Current()->SetPos({4, 5});
         b.Timer->SetEnabled(false);
         b.Timer->Tag = gsOver;
         b.ShowMsg("Game Over");
     },
     "has not topped out"},
};

// Names the case in the test's listing rather than dumping its bytes.
void PrintTo(const Fault& fault, std::ostream* os) { *os << fault.Name; }

class FaultTest : public InvariantsTest, public ::testing::WithParamInterface<Fault> {};

}  // namespace

TEST_P(FaultTest, IsReported)
{
    StartWithHeap();
    GetParam().Make(Board());
    // Checks without applying an event, so that play cannot overwrite the change first.
    const auto broken = harness_->Check();
    EXPECT_TRUE(Mentions(broken, GetParam().Expected)) << Join(broken);
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultTest, ::testing::ValuesIn(kFaults), [](const auto& info) {
    // GoogleTest accepts only letters, digits and underscores here and needs unique names, so two
    // faults must not differ in spaces or punctuation alone.
    std::string name;
    for (const char* c = info.param.Name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name;
});

TEST_F(InvariantsTest, StoppedGameMustNotChange)
{
    StartWithHeap();
    ASSERT_EQ(Key(vkP), Clean());
    Board().Current()->MoveY(1);
    EXPECT_TRUE(Mentions(harness_->Check(), "pieces changed while the game was stopped"));

    StartWithHeap();
    ASSERT_EQ(Key(vkP), Clean());
    // Brick and mark go together, so heap and Rows still agree and the loss shows only against the
    // remembered heap.
    Board().Bricks.Delete(0);
    Board().Rows[19][3] = '0';
    EXPECT_TRUE(Mentions(harness_->Check(), "heap or the counters changed"));
}

TEST_F(InvariantsTest, ScoreMustNotFallWithinAGame)
{
    StartWithHeap();
    MoveCounters(Board(), 6, 27);
    ASSERT_EQ(harness_->Check(), Clean());
    // Five lines with 15 points are valid by themselves; only the comparison with the check above
    // can object.
    MoveCounters(Board(), 5, 15);
    const auto broken = harness_->Check();
    EXPECT_TRUE(Mentions(broken, "Score fell from 27 to 15 within a game")) << Join(broken);
    EXPECT_TRUE(Mentions(broken, "Lines fell from 6 to 5")) << Join(broken);
}

TEST_F(InvariantsTest, ANewGameStartsTheScoreAgain)
{
    StartWithHeap();
    MoveCounters(Board(), 6, 27);
    ASSERT_EQ(harness_->Check(), Clean());
    // A falling score is accepted only when a board stopped in gsFresh or gsPrepared starts
    // running. Escape leaves another state, hence the second Return.
    for (uint16_t k : {vkEscape, vkReturn, vkReturn})
        EXPECT_EQ(Key(k), Clean());
    EXPECT_EQ(Board().Score, 0);
}

TEST_F(InvariantsTest, APieceDealtOntoTheHeapTopsOutAtTheNextEvent)
{
    // The T goes down, the bar of three moves to the left wall, and a brick
    // in row 1 then lies under where the next T is dealt.
    auto dealOntoHeap = [this] {
        StartWithHeap();
        // Replaces the leftover 0. The T's drop draws the 8 as next piece, and the bar's drop
        // makes it current and draws the 0.
        kinds_ = {8, 0};
        for (uint16_t k : {vkSpace, vkLeft, vkLeft, vkLeft, vkLeft})
            ASSERT_EQ(Key(k), Clean());
        ASSERT_EQ(Board().Current()->Kind, 10);
        // The bar is at the left wall by now, so this brick in column 5 neither blocks its drop
        // nor moves its shadow.
        Put(5, 1);
        ASSERT_EQ(harness_->Check(), Clean());
        // The new T overlaps the brick at its first check, which is allowed because it still
        // stands where it was dealt.
        const auto broken = Key(vkSpace);
        EXPECT_EQ(broken, Clean()) << Join(broken);
        ASSERT_EQ(Board().Current()->Kind, 8);
        ASSERT_EQ(Board().Current()->Pos, (TPoint{4, 0}));
    };
    dealOntoHeap();
    auto broken = Tick();
    EXPECT_EQ(broken, Clean()) << Join(broken);
    EXPECT_EQ(Board().Timer->Tag, gsOver);
    EXPECT_FALSE(Board().Timer->Enabled());
    broken = Key(vkReturn);
    EXPECT_EQ(broken, Clean()) << Join(broken);

    // A piece that slips through the heap, or goes on in play, breaks the rule.
    dealOntoHeap();
    Board().Current()->MoveY(1);
    broken = harness_->Check();
    EXPECT_TRUE(Mentions(broken, "did not land where it was dealt")) << Join(broken);
    dealOntoHeap();
    // No event was applied, but the checker takes each call as one: the timer still runs after an
    // overlap was seen, which counts as playing on.
    broken = harness_->Check();
    EXPECT_TRUE(Mentions(broken, "did not land where it was dealt")) << Join(broken);
}

TEST_F(InvariantsTest, AFreshBoardBeforeItsFirstDealIsClean)
{
    ScopedMainWindow window;
    BoardInvariants invariants;
    EXPECT_EQ(invariants.Check(window.Board()), Clean());
    window->DoShow();
    EXPECT_EQ(invariants.Check(window.Board()), Clean());
    window.Board().Lines = 1;
    // This message comes from CheckCounters, which runs only once pieces are dealt, so it also
    // shows that DoShow dealt them.
    EXPECT_TRUE(Mentions(invariants.Check(window.Board()), "Score is 0 after 1 lines, not 1"));
}

TEST(ScoreAfterTest, CountsEachRowWithTheRunningLevel)
{
    // Rows one to five count once, giving 15; the sixth counts double, 15 + 12 = 27. The last two
    // entries lie on either side of the 32-bit limit, where the score is capped.
    const std::pair<int32_t, int32_t> table[] = {
        {0, 0}, {1, 1}, {2, 3}, {4, 10}, {5, 15}, {6, 27}, {9, 75}, {10, 95}, {3000, 1802699500}, {4000, INT32_MAX},
    };
    for (const auto& [lines, score] : table)
        EXPECT_EQ(BoardInvariants::ScoreAfter(lines), score) << lines << " lines";
}
