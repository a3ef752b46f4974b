/*
 * Checks how pad states become key presses on a form, with no real pad and no real time.
 * TWin32Pads reads a scripted XInput, and its polling runs from the shared timer queue, whose
 * clock the fixture moves. The resulting keys arrive at the form's OnKeyDown, which records each
 * code and whether it was a repeat. Tests change the script between polls and compare what was
 * recorded.
 */
#include "KeyCodes.h"
#include "TForm.h"
#include "TTimerQueue.h"
#include "TWin32Pads.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// Pads in the four slots as a test scripts them, and how often they were read.
struct TScriptedXInput : TXInput {
    bool Connected[4] = {};
    XINPUT_GAMEPAD Pad[4] = {};
    // Counts failed reads too, so a test can tell that polling has really stopped.
    int Reads = 0;

    DWORD GetState(DWORD slot, XINPUT_STATE* state) override
    {
        ++Reads;
        if (slot >= 4 || !Connected[slot])
            return ERROR_DEVICE_NOT_CONNECTED;
        // Differs on each successful read, so a state never passes for an unchanged packet.
        state->dwPacketNumber = DWORD(Reads);
        state->Gamepad = Pad[slot];
        return ERROR_SUCCESS;
    }
};

class Win32PadsTest : public testing::Test {
protected:
    void SetUp() override
    {
        TTimerQueue::Instance().SetClock([this] { return now; });
        form.OnKeyDown = [this](TObject*, uint16_t& key, TShiftState shift) {
            keys.push_back(key);
            repeats.push_back((shift & ssRepeat) != 0);
        };
        auto scripted = std::make_unique<TScriptedXInput>();
        // Ownership moves on into the pads object, so this plain pointer is how a test still
        // reaches the script; it must not be used after its owner is gone.
        xinput = scripted.get();
        script = std::move(scripted);
    }
    void TearDown() override { TTimerQueue::Instance().SetClock(nullptr); }

    // Goes in steps of 1 ms because a late timer ticks just once per pass: one big jump would
    // swallow polls and repeats.
    void Advance(int ms)
    {
        for (int i = 0; i < ms; ++i) {
            now += std::chrono::milliseconds(1);
            TTimerQueue::Instance().FireDue();
        }
    }

    TClock::time_point now = TClock::time_point(std::chrono::hours(1));
    TForm form;
    std::vector<uint16_t> keys;
    std::vector<bool> repeats;
    TScriptedXInput* xinput = nullptr;
    std::unique_ptr<TXInput> script;
};

TEST_F(Win32PadsTest, WithoutPadsNothingIsReadUntilDevicesChange)
{
    TWin32Pads pads(form, std::move(script));
    EXPECT_FALSE(pads.Connected());
    const int reads = xinput->Reads;
    // One read for each of the four slots, all made by the constructor.
    EXPECT_EQ(reads, 4);
    EXPECT_FALSE(TTimerQueue::Instance().NextDeadline().has_value());
    Advance(5000);
    EXPECT_EQ(xinput->Reads, reads);

    // Plugged in: Windows says its devices changed, and the pad plays.
    xinput->Connected[2] = true;
    // With no pad there is no timer running, so this call is what gets the slots read again.
    pads.DevicesChanged();
    EXPECT_TRUE(pads.Connected());
    xinput->Pad[2].wButtons = XINPUT_GAMEPAD_START;
    Advance(TWin32Pads::kPollMs);
    EXPECT_EQ(keys, std::vector<uint16_t>{vkReturn});
}

TEST_F(Win32PadsTest, ButtonsAndStickBecomeKeys)
{
    xinput->Connected[0] = true;
    TWin32Pads pads(form, std::move(script));
    struct TStep {
        WORD Buttons;
        SHORT X;
        SHORT Y;
        std::vector<uint16_t> Keys;
    };
    // Each row is the whole pad state and follows on from the row before, so Keys lists only what
    // is new: with A still held, adding B gives just Space. Back gives nothing while pressed; its
    // P comes in the next row, on release.
    const TStep steps[] = {
        {XINPUT_GAMEPAD_A, 0, 0, {vkUp}},
        {XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_B, 0, 0, {vkSpace}},
        {0, 0, 0, {}},
        {XINPUT_GAMEPAD_X | XINPUT_GAMEPAD_Y, 0, 0, {vkUp, vkSpace}},
        {XINPUT_GAMEPAD_RIGHT_SHOULDER, 0, 0, {vk2}},
        {XINPUT_GAMEPAD_LEFT_SHOULDER, 0, 0, {vk1}},
        {0, 0, 32767, {}},     // XInput's up does not turn
        {0, 0, -32768, {vkDown}},
        {0, -20000, 0, {vkLeft}},
        {XINPUT_GAMEPAD_BACK, 0, 0, {}},
        {0, 0, 0, {vkP}},
    };
    for (const TStep& s : steps) {
        keys.clear();
        xinput->Pad[0] = {s.Buttons, 0, 0, s.X, s.Y, 0, 0};
        Advance(TWin32Pads::kPollMs);
        EXPECT_EQ(keys, s.Keys) << "buttons " << s.Buttons << " stick " << s.X << ", " << s.Y;
    }
}

TEST_F(Win32PadsTest, UnpluggedWhileHeldTheRepeatAndTheReadsStop)
{
    xinput->Connected[1] = true;
    TWin32Pads pads(form, std::move(script));
    xinput->Pad[1].wButtons = XINPUT_GAMEPAD_DPAD_RIGHT;
    // Long enough for the first press and at least one repeat.
    Advance(300);
    ASSERT_GE(keys.size(), 2u);
    EXPECT_EQ(keys[0], vkRight);
    EXPECT_TRUE(repeats.back());
    xinput->Connected[1] = false;
    // The loss shows only when a poll fails to read the slot, so one poll passes before the keys
    // are cleared and the reads noted.
    Advance(TWin32Pads::kPollMs);
    keys.clear();
    const int reads = xinput->Reads;
    Advance(2000);
    EXPECT_TRUE(keys.empty());
    EXPECT_FALSE(pads.Connected());
    EXPECT_EQ(xinput->Reads, reads);
}

}  // namespace
