#include "BoardFixture.h"
#include "KeyCodes.h"

namespace {

using BoardFocusTest = BoardFixture;

}  // namespace

// A game in play pauses when the window loses the focus, into the very state
// and picture that P gives, also after an earlier pause was resumed.
TEST_F(BoardFocusTest, LosingTheFocusInPlayPausesAsPDoes)
{
    for (const State s : {State::Play, State::Resumed}) {
        SCOPED_TRACE(int(s));
        Reach(s);
        Key(vkP);
        const std::string paused = GameText();
        const std::vector<TPixel> picture = Picture();
        Reach(s);
        form_->Deactivate();
        EXPECT_EQ(GameText(), paused);
        EXPECT_EQ(Board().Msg->Text, " Paused");
        EXPECT_TRUE(Picture() == picture) << "the window differs from the one P shows";
    }
}

// P on a resting piece locks it; losing the focus must not, or the player
// would come back to a piece placed for him. Enter resumes, and the piece
// locks with the next tick as it would have.
TEST_F(BoardFocusTest, ARestingPieceStaysWhereItIsUntilThePlayerResumes)
{
    Reach(State::Play);
    Current().SetPos({4, 18});
    const std::string heap = HeapText();
    form_->Deactivate();
    EXPECT_FALSE(Board().Timer->Enabled());
    EXPECT_EQ(Board().Timer->Tag, gsPaused);
    EXPECT_TRUE(Board().MsgVisible);
    EXPECT_EQ(Board().Msg->Text, " Paused");
    EXPECT_EQ(Current().Pos, (TPoint{4, 18}));
    EXPECT_EQ(HeapText(), heap);
    Key(vkReturn);
    EXPECT_TRUE(Board().Timer->Enabled());
    EXPECT_FALSE(Board().MsgVisible);
    EXPECT_EQ(Current().Pos, (TPoint{4, 18}));
    Tick();
    EXPECT_EQ(Board().Rows[18], "0000111000");
    EXPECT_EQ(Board().Rows[19], "0000010000");
}

// With the game stopped there is nothing to pause: every stopped state and
// its picture stay as they are, and the window stays open.
TEST_F(BoardFocusTest, LosingTheFocusWhileStoppedChangesNothing)
{
    for (const State s : {State::Prepared, State::Paused, State::Escape, State::Quit, State::Over, State::Fresh}) {
        SCOPED_TRACE(int(s));
        Reach(s);
        const std::string before = GameText();
        const std::vector<TPixel> picture = Picture();
        form_->Deactivate();
        form_->Deactivate();
        EXPECT_EQ(GameText(), before);
        EXPECT_TRUE(Picture() == picture) << "the window changed";
    }
}
