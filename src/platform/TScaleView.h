#pragma once
#include "TBitmap.h"
#include "TRect.h"
#include <cstdint>

// A part of a logical picture shown at a ratio that need not be whole, as on
// a phone, where no whole scale makes the game as large as the screen
// allows. Physical pixel (x, y) shows the logical pixel at
// Source's corner + (x * Den / Num, y * Den / Num), rounded down: nearest
// neighbour, so tiles keep their hard edges. The last column and row of the
// source stretch over what is left. With Num s and Den 1 over a whole
// picture this is ScalePixels at scale s, pixel for pixel.
struct TScaleView {
    TRect Source;
    int32_t Num = 1;
    int32_t Den = 1;

    // Copies rect of logical, cut to Source, into physical, and returns the
    // physical rectangle written; empty when nothing was.
    TRect Show(const TBitmap& logical, const TRect& rect, TBitmap& physical) const;
    // The logical pixel a physical point lies on, which may be outside Source.
    TPoint ToLogical(double x, double y) const;

    friend bool operator==(const TScaleView&, const TScaleView&) = default;
};
