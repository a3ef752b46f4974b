#pragma once
#include <cstdint>
#include <vector>

// One rendered character: its coverage mask and where it sits against the pen.
struct TGlyph {
    int32_t Left = 0;  // from the pen to the mask's first column
    int32_t Top = 0;   // from the baseline up to the mask's first row
    int32_t Width = 0;
    int32_t Rows = 0;
    int32_t Advance = 0;
    std::vector<uint8_t> Coverage;  // Width * Rows, 0 = empty, 255 = full
};
