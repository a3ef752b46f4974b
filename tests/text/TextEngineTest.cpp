/*
 * Checks text measuring and drawing on real bitmaps, with no stored pictures. Expected places come
 * from TextEngine::Measure, and the pixels drawn through TCanvas::TextOut or TextEngine::Draw must
 * agree with them. Since glyph edges are anti-aliased, IsBlendOf accepts any mix of two colours
 * instead of exact values. The drawing tests share a fixture whose bitmap starts as plain paper,
 * and Ink finds what has changed on it.
 */
#include "TBitmap.h"
#include "TFontCache.h"
#include "TextEngine.h"
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr TPixel kPaper = MakePixel(192, 192, 192);

TFont Font(const std::string& name, int32_t size, TColor colour)
{
    TFont f;
    f.Name = name;
    f.Size = size;
    f.Color = colour;
    return f;
}

// True when p lies on the straight line from one pixel to another, as an
// anti-aliased blend of the two does (allowing one step of rounding).
bool IsBlendOf(TPixel p, TPixel from, TPixel to)
{
    // The first channel in which the two colours differ gives the position t, and every channel
    // must then agree with it. From paper to pure blue, (96, 96, 224) has t = 0.5 from red, and
    // blue should be 223.5, near enough. The two colours must differ: if they are equal, t stays
    // at -1 and the answer is false.
    double t = -1;
    for (int shift : {16, 8, 0}) {
        const int a = (from >> shift) & 0xFF, b = (to >> shift) & 0xFF, v = (p >> shift) & 0xFF;
        if (a != b) {
            t = double(v - a) / (b - a);
            break;
        }
    }
    if (t < 0 || t > 1)
        return false;
    for (int shift : {16, 8, 0}) {
        const int a = (from >> shift) & 0xFF, b = (to >> shift) & 0xFF, v = (p >> shift) & 0xFF;
        // Slightly more than 1, so that floating-point error can't fail a channel that is off by
        // exactly one step.
        if (std::abs(a + t * (b - a) - v) > 1.01)
            return false;
    }
    return true;
}

// GoogleTest builds a new fixture for each test, so each one starts with a clean bitmap.
class TextTest : public ::testing::Test {
protected:
    TextTest() : bitmap(240, 60) { Clear(bitmap); }

    // Static and given its bitmap, so tests can also clear a second one of their own.
    static void Clear(TBitmap& b) { b.Canvas().FillPixels({0, 0, b.Width(), b.Height()}, kPaper); }

    // The bounding box of every pixel that differs from the paper.
    TRect Ink() const
    {
        // Starts inside out, with left past right, so the first changed pixel sets every side.
        TRect r{bitmap.Width(), bitmap.Height(), 0, 0};
        for (int32_t y = 0; y < bitmap.Height(); ++y)
            for (int32_t x = 0; x < bitmap.Width(); ++x)
                if (bitmap.Pixel(x, y) != kPaper)
                    r = {std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1), std::max(r.Bottom, y + 1)};
        return r;
    }

    TBitmap bitmap;
};

TEST(TextPixelSize, PointsBecomePixelsAtNinetySixDpi)
{
    // A point is 1/72 inch, so pixels are points * 96 / 72, rounded to the nearest: 22 gives 29.33
    // and so 29, while 20 gives 26.67 and so 27.
    const std::pair<int32_t, int32_t> cases[] = {{22, 29}, {20, 27}, {18, 24}, {8, 11}, {1, 1}, {0, 0}};
    for (auto [points, pixels] : cases)
        EXPECT_EQ(TFontCache::PixelSize(points), pixels) << points;
}

TEST(TextMeasure, WidthAddsUpTheAdvancesAndHeightIsTheCell)
{
    for (const char* name : {"Arial", "Tahoma"}) {
        const TFont f = Font(name, 22, clBlack);
        const TextExtent e = TextEngine::Measure(f, "Start Game");
        int32_t sum = 0;
        // Measuring each character alone and adding up gives the same width only if no kerning is
        // applied between pairs.
        for (char ch : std::string("Start Game"))
            sum += TextEngine::Measure(f, std::string(1, ch)).Width;
        EXPECT_EQ(e.Width, sum) << name;
        // A 29-pixel em: the ascent is most of it and the descent the rest of the cell.
        EXPECT_GE(e.Ascent, 25) << name;
        EXPECT_LE(e.Ascent, 30) << name;
        // Height less ascent is the part of the cell below the baseline.
        EXPECT_GE(e.Height - e.Ascent, 5) << name;
        EXPECT_LE(e.Height - e.Ascent, 8) << name;
        EXPECT_EQ(TextEngine::Measure(f, "").Width, 0) << name;
    }
}

TEST(TextMeasure, FontNamesMapOntoTheBuiltInFonts)
{
    const std::string text = "Press Enter 0123";
    const int32_t arial = TextEngine::Measure(Font("Arial", 18, clBlack), text).Width;
    const int32_t tahoma = TextEngine::Measure(Font("Tahoma", 18, clBlack), text).Width;
    // The two fonts must differ in width for this text, or the comparisons below couldn't tell
    // which one was chosen.
    EXPECT_NE(arial, tahoma);
    // Case doesn't matter in a name, and a name that isn't known gets the same font as Arial.
    EXPECT_EQ(TextEngine::Measure(Font("tahoma", 18, clBlack), text).Width, tahoma);
    EXPECT_EQ(TextEngine::Measure(Font("Wingdings", 18, clBlack), text).Width, arial);
    EXPECT_EQ(TextEngine::Measure(Font("", 18, clBlack), text).Width, arial);
}

TEST(TextMeasure, SizesBelowOnePixelHaveNoText)
{
    // Zero and negative sizes must give an empty extent, height included, not an error.
    for (int32_t size : {0, -12}) {
        const TextExtent e = TextEngine::Measure(Font("Arial", size, clBlack), "abc");
        EXPECT_EQ(e.Width, 0);
        EXPECT_EQ(e.Height, 0);
    }
}

TEST_F(TextTest, SolidBrushFillsExactlyTheMeasuredCell)
{
    TCanvas& c = bitmap.Canvas();
    c.Font = Font("Arial", 20, RGB(10, 20, 30));
    // With text and brush in one colour the glyphs vanish into their cell, so the ink box is the
    // cell itself and every pixel in it has a single expected value.
    c.Brush.Color = c.Font.Color;
    c.TextOut(7, 9, "0123456789");
    const TextExtent e = TextEngine::Measure(c.Font, "0123456789");
    EXPECT_EQ(Ink(), Bounds(7, 9, e.Width, e.Height));
    for (int32_t y = 9; y < 9 + e.Height; ++y)
        for (int32_t x = 7; x < 7 + e.Width; ++x)
            ASSERT_EQ(bitmap.Pixel(x, y), MakePixel(10, 20, 30)) << x << "," << y;
}

TEST_F(TextTest, SolidBrushCellHoldsGlyphsBlendedOverTheBrush)
{
    TCanvas& c = bitmap.Canvas();
    c.Font = Font("Tahoma", 22, clSilver);
    c.Brush.Color = RGB(80, 80, 80);
    c.TextOut(3, 4, "Game Over");
    const TextExtent e = TextEngine::Measure(c.Font, "Game Over");
    const TPixel grey = MakePixel(80, 80, 80), silver = ColorToPixel(clSilver);
    int32_t full = 0;
    // Goes over the measured cell instead of using Ink, because silver is also the paper's colour
    // and Ink would take it for blank.
    for (int32_t y = 4; y < 4 + e.Height; ++y)
        for (int32_t x = 3; x < 3 + e.Width; ++x) {
            ASSERT_TRUE(IsBlendOf(bitmap.Pixel(x, y), grey, silver)) << x << "," << y;
            full += bitmap.Pixel(x, y) == silver;
        }
    // Blends alone would also pass with no text drawn; this asks for pixels at the full text
    // colour.
    EXPECT_GT(full, 20);
}

TEST_F(TextTest, ClearBrushDrawsOnlyTheGlyphs)
{
    TCanvas& c = bitmap.Canvas();
    c.Font = Font("Arial", 20, clBlue);
    // A clear brush leaves the cell unpainted, so the glyphs blend with the paper and not with a
    // brush colour.
    c.Brush.Style = bsClear;
    c.TextOut(5, 5, "0123456789");
    const TextExtent e = TextEngine::Measure(c.Font, "0123456789");
    const TRect ink = Ink();
    EXPECT_FALSE(ink.IsEmpty());
    EXPECT_GE(ink.Left, 5);
    // Both edges are exclusive, so ink may reach the last column of the cell and still pass.
    EXPECT_LE(ink.Right, 5 + e.Width);
    EXPECT_GE(ink.Top, 5);
    EXPECT_LE(ink.Bottom, 5 + e.Height);
    int32_t inked = 0, full = 0;
    for (int32_t y = ink.Top; y < ink.Bottom; ++y)
        for (int32_t x = ink.Left; x < ink.Right; ++x) {
            const TPixel p = bitmap.Pixel(x, y);
            ASSERT_TRUE(IsBlendOf(p, kPaper, MakePixel(0, 0, 255))) << x << "," << y;
            inked += p != kPaper;
            full += p == MakePixel(0, 0, 255);
        }
    // Digits are strokes: much of their box stays paper, and their cores are pure blue.
    EXPECT_LT(inked, ink.Width() * ink.Height() * 3 / 4);
    EXPECT_GT(full, 50);
}

TEST_F(TextTest, GlyphsStandOnTheBaselineOneAscentBelowTheTop)
{
    TCanvas& c = bitmap.Canvas();
    c.Font = Font("Arial", 20, clBlack);
    c.Brush.Style = bsClear;
    // H and x stand flat on the baseline with nothing below it, so the exclusive bottom of the ink
    // is the baseline itself, one ascent under the y given to TextOut.
    c.TextOut(10, 12, "HxH");
    const TextExtent e = TextEngine::Measure(c.Font, "HxH");
    const TRect ink = Ink();
    EXPECT_EQ(ink.Bottom, 12 + e.Ascent);
    // The capital's top lies well inside the cell, a few pixels below its top.
    EXPECT_GT(ink.Top, 12);
    EXPECT_LT(ink.Top, 12 + e.Ascent / 2);
}

TEST_F(TextTest, DrawIsClippedToTheCanvas)
{
    const TFont f = Font("Tahoma", 22, RGB(250, 0, 0));
    TextEngine::Draw(bitmap.Canvas(), 40, 8, f, "WAVE jog");

    // The same text through a window onto a second bitmap: left of the
    // window, above it and past the bitmap's edge nothing may change.
    TBitmap clipped(120, 40);
    Clear(clipped);
    // Only columns 10 to 69 and rows 12 to 29 may be drawn on. The text goes in at (-30, 0)
    // instead of (40, 8), so pixel (x, y) here matches (x + 70, y + 8) on the first bitmap, and
    // what lies outside must still be paper.
    TCanvas window(&clipped, {0, 0}, {10, 12, 70, 30});
    TextEngine::Draw(window, -30, 0, f, "WAVE jog");
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 0; x < 120; ++x) {
            const bool inside = x >= 10 && x < 70 && y >= 12 && y < 30;
            ASSERT_EQ(clipped.Pixel(x, y), inside ? bitmap.Pixel(x + 70, y + 8) : kPaper) << x << "," << y;
        }
}

TEST_F(TextTest, TextMayRunOffEveryEdge)
{
    TBitmap small(12, 10);
    Clear(small);
    TCanvas& c = small.Canvas();
    // 48 points are 64 pixels, so the glyphs are far larger than the bitmap.
    c.Font = Font("Arial", 48, clBlack);
    c.Brush.Style = bsClear;
    // The first three positions start beyond or near an edge, and the last two lie far off the
    // bitmap. Nothing is cleared in between, since black drawn over a blend of paper and black
    // still gives such a blend.
    for (TPoint p : {TPoint{-40, -30}, TPoint{-5, -20}, TPoint{6, 4}, TPoint{500, 0}, TPoint{0, -500}})
        c.TextOut(p.X, p.Y, "Mg\xC9\xE9");
    for (int32_t y = 0; y < 10; ++y)
        for (int32_t x = 0; x < 12; ++x)
            ASSERT_TRUE(IsBlendOf(small.Pixel(x, y), kPaper, MakePixel(0, 0, 0))) << x << "," << y;
}

TEST_F(TextTest, LatinOneBytesHaveTheirOwnGlyphs)
{
    const TFont f = Font("Arial", 20, clBlack);
    EXPECT_GT(TextEngine::Measure(f, "\xE9").Width, 0);
    TextEngine::Draw(bitmap.Canvas(), 0, 0, f, "\xC9");
    // Kept before the bitmap is cleared, because Ink reads whatever is on it at the time.
    const TRect accented = Ink();
    Clear(bitmap);
    // The plain capital is drawn at the same place and size, so any difference in the top row
    // comes from the glyph alone.
    TextEngine::Draw(bitmap.Canvas(), 0, 0, f, "E");
    // The accent stands above the capital.
    EXPECT_LT(accented.Top, Ink().Top);
}

}  // namespace
