/*
 * Checks when timers tick, using a clock that moves only by hand. The fixture makes the shared
 * timer queue read its own `now`; Advance moves that time and then runs a single firing pass,
 * whose count the tests compare. Timers are never passed to the queue by a test: creating one is
 * enough for it to be fired.
 */
#include "TTimer.h"
#include "TTimerQueue.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Time stands still unless the test moves it.
class TimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TTimerQueue::Instance().SetClock([this] { return now; });
    }
    // The clock lambda captures this fixture, and the queue outlives it, so the lambda must be
    // taken out before the fixture is destroyed.
    void TearDown() override { TTimerQueue::Instance().SetClock(nullptr); }

    // The handler keeps a reference to `ticks`, so the counter must still exist whenever the timer
    // ticks.
    std::unique_ptr<TTimer> MakeTimer(uint32_t interval, int& ticks)
    {
        auto t = std::make_unique<TTimer>();
        t->SetInterval(interval);
        t->OnTimer = [&ticks](TObject*) { ++ticks; };
        return t;
    }

    int Advance(std::chrono::milliseconds by)
    {
        now += by;
        return TTimerQueue::Instance().FireDue();
    }

    TClock::time_point now{1h};
};

TEST_F(TimerTest, TicksOncePerIntervalWithoutCatchingUp)
{
    int ticks = 0;
    auto t = MakeTimer(100, ticks);
    EXPECT_EQ(Advance(99ms), 0);
    EXPECT_EQ(Advance(1ms), 1);
    EXPECT_EQ(t->Deadline(), now + 100ms);
    // Half a second late: one tick, and the next one a whole interval later.
    EXPECT_EQ(Advance(550ms), 1);
    // The tick came at 650 ms, so the next is due at 750 ms, not at a multiple of the interval
    // such as 700 ms.
    EXPECT_EQ(t->Deadline(), now + 100ms);
    EXPECT_EQ(ticks, 2);
}

TEST_F(TimerTest, EnablingAStoppedTimerRestartsTheCountdown)
{
    int ticks = 0;
    auto t = MakeTimer(100, ticks);
    Advance(60ms);
    t->SetEnabled(false);
    EXPECT_EQ(Advance(500ms), 0);
    t->SetEnabled(true);
    // The 40 ms left when the timer stopped are forgotten: enabled at 560 ms, it is due at 660 ms.
    EXPECT_EQ(t->Deadline(), now + 100ms);
    EXPECT_EQ(Advance(99ms), 0);
    EXPECT_EQ(Advance(1ms), 1);
}

TEST_F(TimerTest, EnablingARunningTimerChangesNothing)
{
    int ticks = 0;
    auto t = MakeTimer(100, ticks);
    Advance(60ms);
    t->SetEnabled(true);
    // A restart at 60 ms would move the deadline to 160 ms, and this pass at 100 ms would fire
    // nothing.
    EXPECT_EQ(Advance(40ms), 1);
}

TEST_F(TimerTest, ADifferentIntervalRestartsTheCountdownAndTheSameOneDoesNot)
{
    int ticks = 0;
    auto t = MakeTimer(100, ticks);
    Advance(60ms);
    t->SetInterval(100);
    EXPECT_EQ(Advance(40ms), 1);

    Advance(60ms);
    // The new interval counts from the change: set at 160 ms, it is due at 240 ms.
    t->SetInterval(80);
    EXPECT_EQ(Advance(79ms), 0);
    EXPECT_EQ(Advance(1ms), 1);
    EXPECT_EQ(ticks, 2);
}

TEST_F(TimerTest, NextDeadlineIgnoresStoppedTimersAndTimersWithoutHandler)
{
    int ticks = 0;
    auto soon = MakeTimer(50, ticks);
    auto later = MakeTimer(300, ticks);
    TTimer bare;  // no handler: it can never tick
    bare.SetInterval(10);
    EXPECT_EQ(TTimerQueue::Instance().NextDeadline(), now + 50ms);
    soon->SetEnabled(false);
    EXPECT_EQ(TTimerQueue::Instance().NextDeadline(), now + 300ms);
    later->SetEnabled(false);
    EXPECT_FALSE(TTimerQueue::Instance().NextDeadline().has_value());
}

TEST_F(TimerTest, AHandlerMayFreeTimersAndCreateNewOnes)
{
    int ticks = 0;
    auto first = MakeTimer(100, ticks);
    auto second = MakeTimer(100, ticks);
    std::unique_ptr<TTimer> created;
    int createdTicks = 0;
    // Whichever of the two ticks first frees both and starts a third timer.
    auto handler = [&](TObject*) {
        ++ticks;
        first.reset();
        second.reset();
        created = MakeTimer(100, createdTicks);
    };
    first->OnTimer = handler;
    second->OnTimer = handler;

    // Both timers are due, but the one freed before its turn must not fire, and the new one is due
    // only 100 ms later.
    EXPECT_EQ(Advance(100ms), 1);
    EXPECT_EQ(ticks, 1);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(createdTicks, 0);
    EXPECT_EQ(Advance(100ms), 1);
    EXPECT_EQ(createdTicks, 1);
}

TEST_F(TimerTest, AHandlerMayFreeItsOwnTimer)
{
    int ticks = 0;
    auto t = MakeTimer(100, ticks);
    // The timer is gone when its handler returns, yet the tick still counts.
    t->OnTimer = [&](TObject*) { t.reset(); };
    EXPECT_EQ(Advance(100ms), 1);
    EXPECT_EQ(t, nullptr);
    EXPECT_FALSE(TTimerQueue::Instance().NextDeadline().has_value());
}

}  // namespace
