#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// Guards an event loop that should end by itself: if it is still running
// when the time is up, the watchdog asks it to stop through `stop`, which
// must be safe to call from another thread, and the test fails with a
// message when the watchdog goes. A loop that does not even stop then ends
// the process, so a broken backend fails its test instead of hanging it.
class LoopWatchdog {
public:
    LoopWatchdog(std::string what, std::chrono::milliseconds limit, std::function<void()> stop);
    ~LoopWatchdog();
    LoopWatchdog(const LoopWatchdog&) = delete;
    LoopWatchdog& operator=(const LoopWatchdog&) = delete;

    // The time a loop that sees its own events gets, even on a busy machine
    // or under Wine.
    static constexpr std::chrono::milliseconds Limit{20000};

private:
    void Watch();

    std::string what_;
    std::chrono::milliseconds limit_;
    std::function<void()> stop_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    bool expired_ = false;
    std::thread thread_;
};
