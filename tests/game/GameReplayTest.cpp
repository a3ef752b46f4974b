/*
 * Plays short games through the keyboard and the timer's ticks, with the pieces dealt from a fixed
 * queue, and compares the heap that results. Start must come first, as it fills the queue and
 * begins play. After that, keys move, turn and drop the current piece, ticks lower it row by row,
 * and Heap writes the expected rows in the form HeapText gives.
 */
#include "BoardFixture.h"
#include <initializer_list>
#include <map>

namespace {

class GameReplayTest : public BoardFixture {
protected:
    // Starts as the program does: the window deals from the queue, Enter starts play.
    void Start(std::initializer_list<uint8_t> kinds)
    {
        // Drops kinds still waiting from before, so the first kind of the list is the first piece
        // of the game.
        kinds_.clear();
        Queue(kinds);
        Board().NewGame();
        Key(vkReturn);
    }

    void Keys(std::initializer_list<uint16_t> keys)
    {
        for (uint16_t k : keys)
            Key(k);
    }

    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            Tick();
    }

    // The heap as HeapText prints it, from the rows that hold anything.
    static std::string Heap(const std::map<int, std::string>& rows)
    {
        std::string s;
        // Row 0 is the top. A row missing from the map counts as empty, and a key outside 0 to 19
        // is passed over without a word.
        for (int r = 0; r < 20; ++r)
            s += (rows.count(r) ? rows.at(r) : std::string("0000000000")) + '\n';
        return s;
    }
};

}  // namespace

TEST_F(GameReplayTest, ClearingOneRowThenTwo)
{
    Start({4, 4, 7, 3, 3, 3, 3, 3, 8, 10});
    Keys({vkLeft, vkLeft, vkLeft, vkSpace});
    Keys({vkRight, vkRight, vkRight, vkSpace});
    EXPECT_EQ(HeapText(), Heap({{19, "1111001111"}}));
    // Kind 7 lies two cells wide over columns 4 and 5, just the gap left in row 19.
    Keys({vkSpace});
    EXPECT_EQ(HeapText(), Heap({}));
    EXPECT_EQ(Board().Lines, 1);
    EXPECT_EQ(Board().Score, 1);
    EXPECT_EQ(Board().Timer->Interval(), 900u);

    Keys({vkLeft, vkLeft, vkLeft, vkLeft, vkSpace});
    Keys({vkLeft, vkLeft, vkSpace});
    Keys({vkRight, vkRight, vkSpace});
    Keys({vkRight, vkRight, vkRight, vkRight, vkSpace});
    EXPECT_EQ(HeapText(), Heap({{18, "1111001111"}, {19, "1111001111"}}));
    Keys({vkSpace});
    Keys({vkSpace});
    EXPECT_EQ(HeapText(), Heap({{18, "0000111000"}, {19, "0000010000"}}));
    ExpectHeapConsistent();
    EXPECT_EQ(Board().Lines, 3);
    EXPECT_EQ(Board().Level, 1);
    // One row brought 1 point; the two rows cleared together by the fifth square add 5.
    EXPECT_EQ(Board().Score, 6);
    EXPECT_EQ(Board().Current()->Kind, 10);
    // Nine of the ten queued pieces have been dropped and the tenth is current, so the queue is
    // empty and kind 0 comes next.
    EXPECT_EQ(Board().Next()->Kind, 0);
    EXPECT_TRUE(Board().Timer->Enabled());
}

TEST_F(GameReplayTest, TurnsAndTicks)
{
    Start({4, 0, 1});
    Keys({vkUp, vkLeft, vkLeft, vkLeft, vkSpace});
    EXPECT_EQ(HeapText(), Heap({{16, "1000000000"}, {17, "1000000000"}, {18, "1000000000"}, {19, "1000000000"}}));
    // The single cell starts in row 0, so 19 ticks bring it to the floor; it joins the heap only
    // on the tick after.
    Ticks(19);
    EXPECT_EQ(Current().Pos, (TPoint{5, 19}));
    Ticks(1);
    EXPECT_EQ(Board().Rows[19], "1000010000");
    EXPECT_EQ(Board().Current()->Kind, 1);
    // Three turns stand the L upright with its foot at the top right.
    Keys({vkUp, vkUp, vkUp, vkRight, vkRight, vkRight});
    // The upright L is three rows high, so its top row stops at 20 - 3 = 17.
    Ticks(17);
    EXPECT_EQ(Current().Pos, (TPoint{7, 17}));
    Ticks(1);
    EXPECT_EQ(HeapText(), Heap({{16, "1000000000"},
                                {17, "1000000110"},
                                {18, "1000000100"},
                                {19, "1000010100"}}));
    ExpectHeapConsistent();
}

TEST_F(GameReplayTest, StackingSquaresTopsOut)
{
    Start({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    for (int i = 0; i < 9; ++i)
        Keys({vkSpace});
    EXPECT_TRUE(Board().Timer->Enabled());
    // Nine squares fill rows 2 to 19. The tenth has no room to fall from row 0, so the game ends
    // and its cells stay out of the heap.
    Keys({vkSpace});
    EXPECT_FALSE(Board().Timer->Enabled());
    EXPECT_EQ(Board().Timer->Tag, gsOver);
    EXPECT_EQ(Board().Msg->Text, "Game Over");
    EXPECT_TRUE(Board().MsgVisible);
    std::map<int, std::string> rows;
    for (int r = 2; r < 20; ++r)
        rows[r] = "0000110000";
    EXPECT_EQ(HeapText(), Heap(rows));
    ExpectHeapConsistent();
    EXPECT_EQ(Current().Pos, (TPoint{4, 0}));

    // The first Enter only leaves the ended game; the second starts play.
    Keys({vkReturn, vkReturn});
    EXPECT_TRUE(Board().Timer->Enabled());
    EXPECT_EQ(HeapText(), Heap({}));
    EXPECT_EQ(Board().Lines, 0);
}
