#pragma once
#include "TRect.h"
#include <cstdint>

// Where a form's touch targets lie, in logical pixels: the area a tap turns
// in, the plate a tap confirms, and the size of one step sideways. An empty
// rectangle is no target; a cell of 0 takes no swipes.
struct TTouchLayout {
    TRect Well;
    TRect Plate;
    int32_t Cell = 0;
};
