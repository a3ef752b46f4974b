#include "TTimer.h"
#include "TTimerQueue.h"

TTimer::TTimer(TObject*)
{
    TTimerQueue::Instance().Add(this);
    Restart();
}

TTimer::~TTimer() { TTimerQueue::Instance().Remove(this); }

void TTimer::Restart() { deadline_ = TTimerQueue::Instance().Now() + std::chrono::milliseconds(interval_); }

void TTimer::SetInterval(uint32_t ms)
{
    if (ms == interval_)
        return;
    interval_ = ms;
    Restart();
}

void TTimer::SetEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    if (on)
        Restart();
}

bool TTimer::FireIfDue(TClock::time_point now)
{
    if (!Armed() || now < deadline_)
        return false;
    // A late tick does not bring a burst of catch-up ticks after it.
    deadline_ += std::chrono::milliseconds(interval_);
    if (deadline_ <= now)
        deadline_ = now + std::chrono::milliseconds(interval_);
    // The handler may free this timer, and its own closure with it, so it
    // runs from a copy.
    const auto handler = OnTimer;
    handler(this);
    return true;
}
