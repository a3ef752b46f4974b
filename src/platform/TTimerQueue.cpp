#include "TTimerQueue.h"
#include <algorithm>

TTimerQueue& TTimerQueue::Instance()
{
    static TTimerQueue queue;
    return queue;
}

void TTimerQueue::Add(TTimer* timer) { timers_.push_back(timer); }

void TTimerQueue::Remove(TTimer* timer) { std::erase(timers_, timer); }

std::optional<TClock::time_point> TTimerQueue::NextDeadline() const
{
    std::optional<TClock::time_point> next;
    for (const TTimer* t : timers_)
        if (t->Armed() && (!next || t->Deadline() < *next))
            next = t->Deadline();
    return next;
}

int TTimerQueue::FireDue()
{
    const TClock::time_point now = Now();
    int fired = 0;
    // A tick handler may create or free timers, so walk a snapshot and skip
    // any timer that has gone in the meantime.
    const std::vector<TTimer*> snapshot = timers_;
    for (TTimer* t : snapshot)
        if (std::find(timers_.begin(), timers_.end(), t) != timers_.end() && t->FireIfDue(now))
            ++fired;
    return fired;
}
