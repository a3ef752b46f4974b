/*
 * Runs one pass of events and due timers, then works out the sleep.
 */
#include "EventLoopPass.h"
#include "TForm.h"
#include "TTimerQueue.h"
#include <algorithm>
#include <chrono>

int32_t SleepUntilNextTimer()
{
    const TTimerQueue& queue = TTimerQueue::Instance();
    const auto deadline = queue.NextDeadline();
    if (!deadline)
        return kSleepUntilEvent;
    // A timer 0.2 ms away gives 1; an overdue one comes out negative and becomes 0.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(*deadline - queue.Now()).count();
    return int32_t(std::clamp<long long>(ms, 0, INT32_MAX));
}

int32_t EventLoopPass(TForm& form, const std::function<void()>& deliver)
{
    deliver();
    if (!form.Closed())
        TTimerQueue::Instance().FireDue();
    // Asked last, so that timers armed during this pass count.
    return SleepUntilNextTimer();
}
