/*
 * Checks how long the event loop may sleep before the next timer is due, and that a pass delivers
 * events before it ticks timers. The timers register with one shared queue, whose clock the
 * fixture replaces, so deadlines are reached by changing `now` and without waiting.
 */
#include "EventLoopPass.h"
#include "TForm.h"
#include "TTimer.h"
#include "TTimerQueue.h"
#include <gtest/gtest.h>
#include <climits>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Time stands still unless the test moves it.
class EventLoopPassTest : public ::testing::Test {
protected:
    void SetUp() override { TTimerQueue::Instance().SetClock([this] { return now; }); }
    // The clock captures this fixture and the queue outlives it, so the clock must be taken out
    // before the fixture goes.
    void TearDown() override { TTimerQueue::Instance().SetClock(nullptr); }

    TClock::time_point now{1h};
    TForm form;
    std::vector<std::string> log;
};

TEST_F(EventLoopPassTest, SleepsUntilTheNextDeadlineRoundedUp)
{
    EXPECT_EQ(SleepUntilNextTimer(), kSleepUntilEvent);
    TTimer slow, fast;
    slow.OnTimer = fast.OnTimer = [](TObject*) {};
    slow.SetInterval(500);
    fast.SetInterval(20);
    // With 20 ms to go at the start, 100 us later 19.9 ms remain and round up to 20. Rounding down
    // would wake the loop before the timer is due. An overdue timer gives 0, not a negative sleep.
    const struct {
        std::chrono::microseconds after;
        int32_t sleep;
    } table[] = {{0us, 20}, {100us, 20}, {19'000us, 1}, {19'999us, 1}, {20'000us, 0}, {25'000us, 0}};
    const TClock::time_point start = now;
    for (const auto& row : table) {
        now = start + row.after;
        EXPECT_EQ(SleepUntilNextTimer(), row.sleep) << row.after.count() << " us";
    }
    fast.SetEnabled(false);
    now = start;
    EXPECT_EQ(SleepUntilNextTimer(), 500);
    slow.SetEnabled(false);
    EXPECT_EQ(SleepUntilNextTimer(), kSleepUntilEvent);
}

TEST_F(EventLoopPassTest, ADeadlineBeyondWhatTheLoopCanWaitForIsWaitedForInPieces)
{
    TTimer timer;
    timer.OnTimer = [](TObject*) {};
    // This many milliseconds does not fit the int32_t result, so the sleep is capped at INT32_MAX.
    timer.SetInterval(UINT32_MAX);
    EXPECT_EQ(SleepUntilNextTimer(), INT32_MAX);
}

TEST_F(EventLoopPassTest, DeliversTheEventsThenTicksTheDueTimersAndSaysHowLongToSleep)
{
    TTimer timer;
    timer.SetInterval(30);
    timer.OnTimer = [this](TObject*) { log.push_back("tick"); };
    EXPECT_EQ(EventLoopPass(form, [this] { log.push_back("events"); }), 30);
    EXPECT_EQ(log, (std::vector<std::string>{"events"}));
    now += 30ms;
    // The timer is due now, ticks after the events, and its next deadline lies another 30 ms
    // ahead.
    EXPECT_EQ(EventLoopPass(form, [this] { log.push_back("events"); }), 30);
    EXPECT_EQ(log, (std::vector<std::string>{"events", "events", "tick"}));
}

TEST_F(EventLoopPassTest, AFormClosedByItsEventsTicksNoMoreTimers)
{
    TTimer timer;
    timer.SetInterval(30);
    timer.OnTimer = [this](TObject*) { log.push_back("tick"); };
    now += 30ms;
    // The timer is already due, so only the closing keeps it from ticking.
    EventLoopPass(form, [this] { form.Close(); });
    EXPECT_TRUE(form.Closed());
    EXPECT_TRUE(log.empty());
}

}  // namespace
