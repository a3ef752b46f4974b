#pragma once
#include "TTimer.h"
#include <functional>
#include <optional>
#include <vector>

// Every live timer of the one GUI thread. The clock can be replaced so that
// tests step time by hand.
class TTimerQueue {
public:
    static TTimerQueue& Instance();

    void Add(TTimer* timer);
    void Remove(TTimer* timer);

    TClock::time_point Now() const { return clock_ ? clock_() : TClock::now(); }
    void SetClock(std::function<TClock::time_point()> clock) { clock_ = std::move(clock); }

    // The earliest deadline of the armed timers, or none when all are stopped.
    std::optional<TClock::time_point> NextDeadline() const;
    // Ticks every timer that is due; returns how many ticked.
    int FireDue();

private:
    std::vector<TTimer*> timers_;
    std::function<TClock::time_point()> clock_;
};
