/*
 * Measures and draws a run of text as a row of glyphs, one glyph for each byte of the string. Both
 * entry points take the face from the shared font cache and add up the same glyph advances, so a
 * measured width is the distance the pen travels when drawing. Without a face, measuring gives
 * zeros and drawing does nothing.
 */
#include "TextEngine.h"
#include "TBitmap.h"
#include "TFontCache.h"
#include <algorithm>

namespace {

// Weights each colour channel by coverage out of 255, where adding 127 rounds to the nearest: 100
// under 200 at coverage 64 gives 32027 / 255 = 125. The top byte of the result is 0.
TPixel Blend(TPixel under, TPixel over, uint32_t coverage)
{
    auto mix = [&](int shift) {
        const uint32_t u = (under >> shift) & 0xFF, o = (over >> shift) & 0xFF;
        return ((o * coverage + u * (255 - coverage) + 127) / 255) << shift;
    };
    return mix(16) | mix(8) | mix(0);
}

void DrawGlyph(TBitmap& target, const TRect& clip, int64_t penX, int64_t baseline, const TGlyph& g, TPixel colour)
{
    const int64_t left = penX + g.Left, top = baseline - g.Top;
    // A glyph wholly outside the clip gives an empty range. With left at -3, a width of 8 and a
    // clip from 0, x runs from 0 to 4 and reads coverage columns 3 to 7.
    const int64_t x0 = std::max<int64_t>(left, clip.Left), x1 = std::min<int64_t>(left + g.Width, clip.Right);
    const int64_t y0 = std::max<int64_t>(top, clip.Top), y1 = std::min<int64_t>(top + g.Rows, clip.Bottom);
    for (int64_t y = y0; y < y1; ++y) {
        const uint8_t* cov = g.Coverage.data() + (y - top) * g.Width;
        TPixel* row = target.ScanLine(int32_t(y));
        for (int64_t x = x0; x < x1; ++x) {
            const uint8_t c = cov[x - left];
            if (c == 255)
                row[x] = colour;
            else if (c != 0)
                row[x] = Blend(row[x], colour, c);
        }
    }
}

}  // namespace

namespace TextEngine {

TextExtent Measure(const TFont& font, const std::string& text)
{
    TFontFace* face = TFontCache::Instance().Face(font.Name, font.Size);
    if (!face)
        return {};
    TextExtent e;
    // Plain char may be signed, so the cast keeps bytes above 127 from becoming negative codes.
    for (char ch : text)
        e.Width += face->Glyph(static_cast<uint8_t>(ch)).Advance;
    e.Ascent = face->Ascent();
    e.Height = face->Ascent() + face->Descent();
    return e;
}

void Draw(TCanvas& canvas, int64_t x, int64_t y, const TFont& font, const std::string& text)
{
    TFontFace* face = TFontCache::Instance().Face(font.Name, font.Size);
    TBitmap* target = canvas.Target();
    const TRect clip = canvas.ClipRect();
    if (!face || !target || clip.IsEmpty())
        return;
    const TPixel colour = ColorToPixel(font.Color);
    const int64_t baseline = y + face->Ascent();
    int64_t pen = x;
    for (char ch : text) {
        const TGlyph& g = face->Glyph(static_cast<uint8_t>(ch));
        DrawGlyph(*target, clip, pen, baseline, g, colour);
        pen += g.Advance;
    }
}

}  // namespace TextEngine
