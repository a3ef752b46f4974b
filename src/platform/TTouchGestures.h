#pragma once
#include "TPoint.h"
#include "TTouchLayout.h"
#include <cstdint>
#include <vector>

// Turns touches into the keys a player without a keyboard would have
// pressed: a tap on the well turns (Up), a tap on the plate confirms
// (Return), a sideways swipe moves one column per cell travelled (Left,
// Right), a swipe down drops (Space), a tap with two fingers pauses (P), and
// a tap on the panel's "Pause" or "Quit" does what P or Esc does.
// It knows only points in logical pixels, so each window system feeds it
// its own touch events.
class TTouchGestures {
public:
    // Each returns the keys the touch sends now, in order.
    std::vector<uint16_t> Down(int32_t id, TPoint at, const TTouchLayout& layout);
    std::vector<uint16_t> Move(int32_t id, TPoint at);
    std::vector<uint16_t> Up(int32_t id, TPoint at);
    // The window system took the touches away: nothing more is sent for them.
    void Cancel();
    // A click of the mouse at a point: the key of "Pause" or "Quit" under
    // it, or 0; elsewhere the mouse does nothing.
    static uint16_t Click(const TTouchLayout& layout, TPoint at);

private:
    struct TFinger {
        int32_t Id = 0;
        TPoint Start;
    };

    TFinger* Find(int32_t id);

    std::vector<TFinger> fingers_;
    TTouchLayout layout_;
    // The x from which the next column's cell is measured.
    int32_t anchorX_ = 0;
    int32_t mostFingers_ = 0;
    // Once a gesture has sent a key or strayed, it is no tap.
    bool moved_ = false;
    bool dropped_ = false;
};
