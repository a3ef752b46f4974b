#pragma once
#include <cstdint>

// Whether the pads have been left alone long enough to be read less often.
// XInput and the browser's Gamepad API tell of no press, so a connected pad
// is read on a timer; one at rest is read half as often, which makes a press
// wait at most one frame longer before it is seen.
class TPadRest {
public:
    static constexpr int kReadsBeforeRest = 60;
    // XInput's own dead zone of the left stick: no stick at rest stays quite
    // still, and its tremor inside it is rest.
    static constexpr int32_t kStickDeadZone = 7849;

    static bool StickAtRest(int32_t x, int32_t y);
    // Counts a reading in which every pad was at rest (no button down, the
    // stick in its dead zone), or one in which a pad was in use; returns
    // whether the pads now count as resting.
    bool Note(bool atRest);
    bool Resting() const { return readsAtRest_ > kReadsBeforeRest; }

private:
    int readsAtRest_ = 0;
};
