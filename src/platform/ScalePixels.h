#pragma once
#include "TBitmap.h"
#include "TRect.h"
#include <cstdint>

// The game lays itself out on a logical screen, the physical one divided by
// a whole scale s, and every backend shows it through this one routine, so
// that all of them give the same pixels.
//
// Copies rect of the logical picture into the physical one with each logical
// pixel as an s x s block of its colour. The last logical column and row
// stretch over the physical pixels that the division left over, so the whole
// physical picture shows the game. Returns the physical rectangle written,
// cut to the physical picture; empty when nothing was.
TRect ScalePixels(const TBitmap& logical, const TRect& rect, int32_t scale, TBitmap& physical);

// The largest whole scale at which the screen still holds 1024 x 768 logical
// pixels, and at least 1.
int32_t DefaultScale(int32_t width, int32_t height);
