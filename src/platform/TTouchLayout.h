#pragma once
#include "TRect.h"
#include <cstdint>

// Where a form's touch targets lie, in logical pixels: the area a tap turns
// in, the plate a tap confirms, the size of one step sideways, and the
// words in the side panel that a tap or a click takes for P and Esc. An
// empty rectangle is no target; a cell of 0 takes no swipes.
struct TTouchLayout {
    TRect Well;
    TRect Plate;
    int32_t Cell = 0;
    TRect Pause;
    TRect Quit;
};
