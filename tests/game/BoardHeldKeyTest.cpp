#include "BoardFixture.h"
#include "KeyCodes.h"

namespace {

using BoardHeldKeyTest = BoardFixture;

constexpr State kStates[] = {State::Prepared, State::Play,  State::Paused, State::Resumed,
                             State::Escape,   State::Quit,  State::Over,   State::Fresh};

// A key held down: its first press, then the platform's repeats.
constexpr bool kFirst = false;
constexpr bool kRepeat = true;

}  // namespace

// In every state a repeat of Esc, Q or Enter changes nothing at all, not even
// a resting piece, which any first press would lock.
TEST_F(BoardHeldKeyTest, RepeatsOfTheKeysThatEndAndStartGamesChangeNothing)
{
    for (const bool resting : {false, true}) {
        for (const State s : kStates) {
            for (const uint16_t key : {vkEscape, vkQ, vkReturn}) {
                SCOPED_TRACE(testing::Message() << "state " << int(s) << ", key " << key << (resting ? ", resting" : ""));
                Reach(s);
                if (resting)
                    Current().SetPos({4, 18});
                const std::string before = GameText();
                form_->KeyDown(key, 0, kRepeat);
                EXPECT_EQ(GameText(), before);
            }
        }
    }
}

// Every other key acts on a repeat as on its first press: the moves, the
// drop, the pause and the tile sets, in every state.
TEST_F(BoardHeldKeyTest, EveryOtherKeyRepeatsAsItIsFirstPressed)
{
    for (const State s : kStates) {
        for (const uint16_t key : {vkLeft, vkRight, vkUp, vkDown, vkSpace, vkP, vk2, vk3, vkA}) {
            SCOPED_TRACE(testing::Message() << "state " << int(s) << ", key " << key);
            Reach(s);
            form_->KeyDown(key, ssShift, kFirst);
            const std::string first = GameText();
            Reach(s);
            form_->KeyDown(key, ssShift, kRepeat);
            EXPECT_EQ(GameText(), first);
        }
    }
}

// The faults a player met, held as the platform repeats: Esc held in play
// ended the game and then the program, Q the same, and Enter held on "Game
// Over" skipped "Game Start" and dealt a new game at once.
TEST_F(BoardHeldKeyTest, AHeldKeyActsOnceAndTheNextPressActsAgain)
{
    const struct {
        State from;
        uint16_t key;
        int32_t tag;
        bool enabled;
        const char* text;
    } cases[] = {
        {State::Play, vkEscape, gsEscape, false, "Game Over"},
        {State::Play, vkQ, gsQuit, false, "Game Over"},
        {State::Over, vkReturn, gsFresh, false, "Game Start"},
        {State::Escape, vkReturn, gsFresh, false, "Game Start"},
        {State::Paused, vkReturn, gsPaused, true, " Paused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << int(c.from) << ", key " << c.key);
        Reach(c.from);
        form_->KeyDown(c.key, 0, kFirst);
        for (int i = 0; i < 20; ++i)
            form_->KeyDown(c.key, 0, kRepeat);
        EXPECT_EQ(Board().Timer->Tag, c.tag);
        EXPECT_EQ(Board().Timer->Enabled(), c.enabled);
        EXPECT_EQ(Board().Msg->Text, c.text);
        EXPECT_FALSE(form_->Closed());
    }
    // Released and pressed again, Esc acts: the game over, it ends the program.
    Reach(State::Play);
    Key(vkEscape);
    form_->KeyDown(vkEscape, 0, kRepeat);
    Key(vkEscape);
    EXPECT_TRUE(form_->Closed());
}
