#pragma once
#include "TCanvas.h"
#include <cstdint>
#include <string>

struct TextExtent {
    int32_t Width = 0;
    int32_t Height = 0;  // the text cell: ascent plus descent
    int32_t Ascent = 0;
};

// Text through FreeType with the fonts built into the program. The names the
// game asks for ("Arial", "Tahoma") map onto embedded free fonts.
namespace TextEngine {
TextExtent Measure(const TFont& font, const std::string& text);
// Draws the glyphs only, anti-aliased, with the top-left of the text cell at
// (x, y) in the canvas target's own pixels, clipped to the canvas. The point
// is in 64 bits, as a canvas origin added to a place near the int32 limits
// may lie beyond them.
void Draw(TCanvas& canvas, int64_t x, int64_t y, const TFont& font, const std::string& text);
}  // namespace TextEngine
