#include "KeyCodes.h"
#include "TPadKeys.h"
#include "TTimerQueue.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(PadMap, EveryButtonSendsItsKey)
{
    struct TCase {
        TPadButton Button;
        uint16_t Key;
        int8_t TileStep;
        bool Repeats;
    };
    const TCase cases[] = {
        {pbDpadLeft, vkLeft, 0, true},   {pbDpadRight, vkRight, 0, true}, {pbDpadDown, vkDown, 0, true},
        {pbDpadUp, vkUp, 0, true},       {pbA, vkUp, 0, false},           {pbX, vkUp, 0, false},
        {pbB, vkSpace, 0, false},        {pbY, vkSpace, 0, false},        {pbStart, vkReturn, 0, false},
        {pbBack, vkP, 0, false},         {pbLeftShoulder, 0, -1, false},  {pbRightShoulder, 0, 1, false},
    };
    static_assert(std::size(cases) == pbCount);
    for (const TCase& c : cases) {
        const TPadAction a = PadAction(c.Button);
        EXPECT_EQ(a.Key, c.Key) << "button " << int(c.Button);
        EXPECT_EQ(a.TileStep, c.TileStep) << "button " << int(c.Button);
        EXPECT_EQ(a.Repeats, c.Repeats) << "button " << int(c.Button);
    }
}

// A pad on a clock the test steps by hand, recording the keys as text:
// "L" for Left, "L+" for a repeated Left.
class PadKeysTest : public testing::Test {
protected:
    void SetUp() override { TTimerQueue::Instance().SetClock([this] { return now; }); }
    void TearDown() override { TTimerQueue::Instance().SetClock(nullptr); }

    static std::string Name(uint16_t key)
    {
        switch (key) {
        case vkLeft: return "L";
        case vkRight: return "R";
        case vkDown: return "D";
        case vkUp: return "U";
        case vkSpace: return "Space";
        case vkReturn: return "Enter";
        case vkEscape: return "Esc";
        default: return std::string(1, char(key));
        }
    }

    // Steps the clock a millisecond at a time, ticking what is due, as the
    // event loop would.
    void Advance(int ms)
    {
        for (int i = 0; i < ms; ++i) {
            now += std::chrono::milliseconds(1);
            TTimerQueue::Instance().FireDue();
        }
    }

    // The keys sent since the last call, and when, in milliseconds from the start.
    std::vector<std::string> Take()
    {
        std::vector<std::string> k;
        k.swap(keys);
        return k;
    }

    TClock::time_point start = TClock::time_point(std::chrono::hours(1));
    TClock::time_point now = start;
    std::vector<std::string> keys;
    std::vector<int> times;
    TPadKeys pads{[this](uint16_t key, bool repeat) {
        keys.push_back(Name(key) + (repeat ? "+" : ""));
        times.push_back(int(std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count()));
    }};
};

using V = std::vector<std::string>;

TEST_F(PadKeysTest, ButtonsActOncePerPress)
{
    for (TPadButton b : {pbA, pbB, pbX, pbY, pbStart}) {
        pads.Button(0, b, true);
        // A second report of the same state is no new press.
        pads.Button(0, b, true);
        Advance(1500);
        pads.Button(0, b, false);
    }
    EXPECT_EQ(Take(), (V{"U", "Space", "U", "Space", "Enter"}));
    EXPECT_FALSE(pads.Waiting());
}

TEST_F(PadKeysTest, HeldDirectionRepeatsAsAKeyboard)
{
    pads.Button(0, pbDpadLeft, true);
    Advance(249);
    EXPECT_EQ(Take(), V{"L"});
    Advance(1);
    EXPECT_EQ(Take(), V{"L+"});
    times.clear();
    Advance(330);
    EXPECT_EQ(Take(), V(10, "L+"));
    for (size_t i = 0; i < times.size(); ++i)
        EXPECT_EQ(times[i], 283 + 33 * int(i)) << "repeat " << i;
    pads.Button(0, pbDpadLeft, false);
    Advance(1000);
    EXPECT_EQ(Take(), V{});
    EXPECT_FALSE(pads.Waiting());
}

TEST_F(PadKeysTest, TheDirectionPressedLastRepeats)
{
    pads.Button(0, pbDpadLeft, true);
    Advance(100);
    pads.Button(0, pbDpadDown, true);
    Advance(250);
    EXPECT_EQ(Take(), (V{"L", "D", "D+"}));
    // Letting go of the one that does not repeat leaves the repeat alone.
    pads.Button(0, pbDpadLeft, false);
    Advance(33);
    EXPECT_EQ(Take(), V{"D+"});
    pads.Button(0, pbDpadDown, false);
    Advance(500);
    EXPECT_EQ(Take(), V{});
}

TEST_F(PadKeysTest, StickCountsPastHalfWithHysteresis)
{
    struct TCase {
        int32_t X;
        int32_t Y;
        V Keys;
    };
    // One stick moved through these positions in turn.
    const TCase steps[] = {
        {kStickPress, 0, {}},           // exactly half is not past it
        {kStickPress + 1, 0, {"R"}},
        {kStickRelease + 1, 0, {}},     // held between the marks
        {kStickPress + 1, 0, {}},       // still the same press
        {kStickRelease, 0, {}},         // let go: no key
        {kStickPress, 0, {}},           // not yet again
        {32767, 0, {"R"}},
        {-32768, 0, {"L"}},             // straight across
        {0, 32767, {"D"}},
        {0, -32768, {}},                // the stick never turns
        {-20000, 20000, {"L", "D"}},    // a diagonal holds both
        {-13000, 13000, {}},            // between the marks both stay held
        {-12000, 12000, {}},
        {-16385, 0, {"L"}},
    };
    for (const TCase& s : steps) {
        pads.Stick(0, s.X, s.Y);
        EXPECT_EQ(Take(), s.Keys) << "stick at " << s.X << ", " << s.Y;
    }
}

TEST_F(PadKeysTest, DpadAndStickHoldOneDirection)
{
    pads.Button(0, pbDpadRight, true);
    pads.Stick(0, 30000, 0);
    pads.Button(0, pbDpadRight, false);
    Advance(250);
    EXPECT_EQ(Take(), (V{"R", "R+"}));
    pads.Stick(0, 0, 0);
    Advance(500);
    EXPECT_EQ(Take(), V{});
}

TEST_F(PadKeysTest, UnplugWhileHeldStopsTheRepeat)
{
    pads.Button(3, pbDpadRight, true);
    pads.Button(3, pbBack, true);
    Advance(260);
    EXPECT_EQ(Take(), (V{"R", "R+"}));
    pads.Unplug(3);
    Advance(2000);
    EXPECT_EQ(Take(), V{});
    EXPECT_FALSE(pads.Waiting());
    // Plugged in again, it starts afresh.
    pads.Button(3, pbDpadRight, true);
    EXPECT_EQ(Take(), V{"R"});
}

TEST_F(PadKeysTest, UnplugOfAnotherPadLeavesTheRepeat)
{
    pads.Button(1, pbDpadLeft, true);
    pads.Button(2, pbA, true);
    pads.Unplug(2);
    Advance(250);
    EXPECT_EQ(Take(), (V{"L", "U", "L+"}));
}

TEST_F(PadKeysTest, BackTappedPausesAndHeldIsEsc)
{
    pads.Button(0, pbBack, true);
    Advance(999);
    EXPECT_EQ(Take(), V{});
    pads.Button(0, pbBack, false);
    EXPECT_EQ(Take(), V{"P"});

    pads.Button(0, pbBack, true);
    Advance(999);
    EXPECT_EQ(Take(), V{});
    Advance(1);
    EXPECT_EQ(Take(), V{"Esc"});
    Advance(3000);
    pads.Button(0, pbBack, false);
    EXPECT_EQ(Take(), V{});
    EXPECT_FALSE(pads.Waiting());
}

TEST_F(PadKeysTest, ShouldersStepThroughTheTileSets)
{
    for (int i = 0; i < 4; ++i) {
        pads.Button(0, pbRightShoulder, true);
        pads.Button(0, pbRightShoulder, false);
    }
    EXPECT_EQ(Take(), (V{"2", "3", "1", "2"}));
    pads.Button(0, pbLeftShoulder, true);
    pads.Button(0, pbLeftShoulder, false);
    pads.Button(0, pbLeftShoulder, true);
    EXPECT_EQ(Take(), (V{"1", "3"}));
    // The keyboard's choice is where the next step starts.
    pads.NoteKey(vk1);
    pads.NoteKey(vkNumpad3);
    pads.Button(0, pbRightShoulder, true);
    EXPECT_EQ(Take(), V{"2"});
}

TEST_F(PadKeysTest, TwoPadsPlayOneGame)
{
    pads.Button(0, pbDpadLeft, true);
    pads.Button(1, pbDpadLeft, true);
    pads.Button(1, pbB, true);
    pads.Button(0, pbDpadLeft, false);
    // The second pad's Left was pressed last and still repeats.
    Advance(250);
    EXPECT_EQ(Take(), (V{"L", "L", "Space", "L+"}));
}

}  // namespace
