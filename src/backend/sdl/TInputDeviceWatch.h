#pragma once
#include <functional>
#include <thread>

// Calls back, from a thread of its own, when an input device appears or goes
// in /dev/input. SDL notices new pads only while events are pumped, and a
// game that waits at its plate pumps nothing; this wakes it. The thread
// sleeps in the kernel until something changes there, so a machine where
// nothing is plugged in sees no wake-ups at all.
class TInputDeviceWatch {
public:
    // changed may be called a few times for one device, as the system makes
    // its node first and announces it a little later.
    explicit TInputDeviceWatch(std::function<void()> changed);
    ~TInputDeviceWatch();
    TInputDeviceWatch(const TInputDeviceWatch&) = delete;
    TInputDeviceWatch& operator=(const TInputDeviceWatch&) = delete;

private:
    void Watch();

    std::function<void()> changed_;
    int inotify_ = -1;
    int stop_[2] = {-1, -1};
    std::thread thread_;
};
