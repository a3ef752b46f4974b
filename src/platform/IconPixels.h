#pragma once
#include "TBitmap.h"
#include <cstdint>
#include <vector>

// A window icon's pixels as 0xAARRGGBB, row after row from the top. The
// game's pictures carry no alpha, and a window system would take them as
// wholly clear, so such a picture gives an opaque icon; a picture that
// carries alpha anywhere keeps it.
std::vector<uint32_t> IconPixels(const TBitmap& picture);
