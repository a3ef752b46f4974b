#pragma once
#include "TObject.h"
#include <chrono>
#include <cstdint>
#include <functional>

using TClock = std::chrono::steady_clock;

// A millisecond timer that ticks on the GUI thread: the event loop asks the
// timer queue for the earliest deadline and sleeps until then.
class TTimer : public TObject {
public:
    explicit TTimer(TObject* owner = nullptr);
    ~TTimer() override;

    uint32_t Interval() const { return interval_; }
    // A different interval restarts a running countdown; the same one changes nothing.
    void SetInterval(uint32_t ms);
    bool Enabled() const { return enabled_; }
    // Enabling a stopped timer starts its countdown afresh.
    void SetEnabled(bool on);

    std::function<void(TObject* sender)> OnTimer;
    int32_t Tag = 0;

    bool Armed() const { return enabled_ && interval_ > 0 && OnTimer != nullptr; }
    TClock::time_point Deadline() const { return deadline_; }
    // Runs OnTimer if the deadline has passed; returns whether it ticked.
    bool FireIfDue(TClock::time_point now);

private:
    void Restart();

    uint32_t interval_ = 1000;
    bool enabled_ = true;
    TClock::time_point deadline_;
};
