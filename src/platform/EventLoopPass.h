#pragma once
#include <cstdint>
#include <functional>

class TForm;

// What every window system's event loop does the same way. A desktop loop
// runs passes and sleeps between them; a browser, which owns its loop, runs
// one pass in each callback and asks to be called again after the sleep.

// The sleep that only an event ends: no timer is armed.
constexpr int32_t kSleepUntilEvent = -1;

// How long the loop may sleep before the next timer is due, in milliseconds
// rounded up, so that it never wakes just before a deadline and spins: 0 when
// a timer is due already, kSleepUntilEvent when none is armed.
int32_t SleepUntilNextTimer();

// One pass: deliver hands the form the events that are waiting, and then,
// unless they closed the form, every timer that is due ticks. Returns how long
// the loop may then sleep; a loop ends once the form is closed.
int32_t EventLoopPass(TForm& form, const std::function<void()>& deliver);
