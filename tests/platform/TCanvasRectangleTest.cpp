/*
 * Checks which pixels Rectangle and FillRect paint, for clear, thin and wide pens, clear and solid
 * brushes, and shapes that overhang the bitmap. The tests set the canvas's pen and brush, draw,
 * and compare pixels with a rule worked out from the rectangle's edges. Both calls leave out the
 * right and bottom edges, but Rectangle runs its pen along a path and lets it spread to both
 * sides, while FillRect uses the brush alone.
 */
#include "TBitmap.h"
#include "TCanvas.h"
#include <gtest/gtest.h>

namespace {

// Paper, pen and fill differ from each other, so a wrong pixel also tells which of the three was
// painted there.
constexpr TPixel kPaper = MakePixel(1, 2, 3);
constexpr TColor kRectangleInk = RGB(200, 10, 20);
constexpr TColor kFill = RGB(30, 140, 250);

struct PenCase {
    int32_t width;
    TRect rect;
};

void PrintTo(const PenCase& k, std::ostream* os)
{
    *os << "pen " << k.width << " on " << k.rect.Left << "," << k.rect.Top << "," << k.rect.Right << ","
        << k.rect.Bottom;
}

class RectangleTest : public ::testing::TestWithParam<PenCase> {
protected:
    // The framework builds a new fixture for each case, so the pen and brush set by one case do
    // not carry over to the next.
    RectangleTest() : bitmap(24, 20) { bitmap.Canvas().FillPixels({0, 0, 24, 20}, kPaper); }

    TBitmap bitmap;
};

TEST(Rectangle, ClearPenFillsAllButTheLastColumnAndRow)
{
    TBitmap bitmap(12, 12);
    TCanvas& c = bitmap.Canvas();
    c.FillPixels({0, 0, 12, 12}, kPaper);
    c.Pen.Style = psClear;
    c.Brush.Color = kFill;
    c.Rectangle(2, 3, 7, 9);
    for (int32_t y = 0; y < 12; ++y)
        for (int32_t x = 0; x < 12; ++x) {
            // With no pen the filled area is the one a solid pen's path would bound, so Right 7
            // and Bottom 9 make column 5 and row 7 the last ones filled.
            const bool inside = x >= 2 && x < 6 && y >= 3 && y < 8;
            EXPECT_EQ(bitmap.Pixel(x, y), inside ? ColorToPixel(kFill) : kPaper) << x << "," << y;
        }
}

// The pen of width w is centred on the path through (Left, Top) and
// (Right - 1, Bottom - 1): it covers -(w div 2) .. w - 1 - (w div 2) around
// it, and a solid brush fills what lies strictly inside the path.
TEST_P(RectangleTest, WidePenIsCentredOnThePath)
{
    const auto [w, r] = GetParam();
    TCanvas& c = bitmap.Canvas();
    c.Pen.Width = w;
    c.Pen.Color = kRectangleInk;
    c.Brush.Color = kFill;
    c.Rectangle(r);
    // An even pen cannot be centred, so its extra pixel goes to the left and top. Width 2 on {3,
    // 4, 15, 12} gives lo 1 and hi 0: the path's columns 3 and 14 are drawn as 2..3 and 13..14.
    const int32_t lo = w / 2, hi = w - 1 - lo;
    const int32_t right = r.Right - 1, bottom = r.Bottom - 1;
    for (int32_t y = 0; y < bitmap.Height(); ++y)
        for (int32_t x = 0; x < bitmap.Width(); ++x) {
            const bool nearLeft = x >= r.Left - lo && x <= r.Left + hi;
            const bool nearRight = x >= right - lo && x <= right + hi;
            const bool nearTop = y >= r.Top - lo && y <= r.Top + hi;
            const bool nearBottom = y >= bottom - lo && y <= bottom + hi;
            const bool spanX = x >= r.Left - lo && x <= right + hi;
            const bool spanY = y >= r.Top - lo && y <= bottom + hi;
            // The spans run out to the pen's outer edges, so the corners are square rather than
            // rounded or notched.
            const bool pen = (spanX && (nearTop || nearBottom)) || (spanY && (nearLeft || nearRight));
            const bool inside = x > r.Left && x < right && y > r.Top && y < bottom;
            // The pen is tested first because a wide pen also covers pixels strictly inside the
            // path, and there it must win over the fill.
            const TPixel expected = pen ? ColorToPixel(kRectangleInk) : inside ? ColorToPixel(kFill) : kPaper;
            ASSERT_EQ(bitmap.Pixel(x, y), expected) << "pen " << w << " at " << x << "," << y;
        }
}

// The last two cases overhang the bitmap. Pen 5 on {-2, 6, 10, 30} covers columns -4..0 at the
// left, so just column 0 of that edge shows, and its bottom edge lies wholly below the 20 rows.
INSTANTIATE_TEST_SUITE_P(PenWidths, RectangleTest,
                         ::testing::Values(PenCase{1, {3, 4, 15, 12}}, PenCase{2, {3, 4, 15, 12}},
                                           PenCase{3, {3, 4, 15, 12}}, PenCase{4, {5, 5, 19, 16}},
                                           PenCase{3, {0, 0, 24, 20}}, PenCase{5, {-2, 6, 10, 30}}));

TEST(Rectangle, PlateFrameLosesTheOuterPartOfAThreePixelPen)
{
    TBitmap bitmap(220, 120);
    TCanvas& c = bitmap.Canvas();
    c.Pen.Width = 3;
    c.Brush.Color = RGB(80, 80, 80);
    c.Rectangle(0, 0, 220, 120);
    // The pen's colour was not set, so black is the one a new canvas starts with. The path's last
    // column is 219 and the pen covers 218..220, of which 220 is off the bitmap.
    const TPixel black = MakePixel(0, 0, 0), grey = MakePixel(80, 80, 80);
    for (int32_t x : {0, 1, 218, 219})
        for (int32_t y = 0; y < 120; ++y)
            ASSERT_EQ(bitmap.Pixel(x, y), black) << x << "," << y;
    for (int32_t y : {0, 1, 118, 119})
        for (int32_t x = 0; x < 220; ++x)
            ASSERT_EQ(bitmap.Pixel(x, y), black) << x << "," << y;
    for (int32_t y = 2; y < 118; ++y)
        for (int32_t x = 2; x < 218; ++x)
            ASSERT_EQ(bitmap.Pixel(x, y), grey) << x << "," << y;
}

TEST(Rectangle, ClearBrushDrawsOnlyTheOutline)
{
    TBitmap bitmap(10, 10);
    TCanvas& c = bitmap.Canvas();
    c.FillPixels({0, 0, 10, 10}, kPaper);
    c.Brush.Style = bsClear;
    c.Pen.Color = kRectangleInk;
    c.Rectangle(1, 1, 9, 9);
    EXPECT_EQ(bitmap.Pixel(1, 1), ColorToPixel(kRectangleInk));
    EXPECT_EQ(bitmap.Pixel(8, 8), ColorToPixel(kRectangleInk));
    // Right and Bottom are 9, so the path's far corner is (8, 8) and this pixel lies just outside
    // it.
    EXPECT_EQ(bitmap.Pixel(9, 9), kPaper);
    EXPECT_EQ(bitmap.Pixel(4, 5), kPaper);
}

TEST(FillRect, ExcludesRightAndBottomAndHonoursOriginAndClip)
{
    TBitmap bitmap(16, 16);
    TCanvas canvas(&bitmap, {4, 2}, {5, 0, 16, 9});
    bitmap.Canvas().FillPixels({0, 0, 16, 16}, kPaper);
    canvas.Brush.Color = kFill;
    canvas.FillRect({-2, 1, 6, 10});  // target x 2..9, y 3..11 before clipping
    for (int32_t y = 0; y < 16; ++y)
        for (int32_t x = 0; x < 16; ++x) {
            // The origin (4, 2) moves the rectangle but not the clip, which cuts it to columns
            // 5..9 and rows 3..8.
            const bool filled = x >= 5 && x < 10 && y >= 3 && y < 9;
            ASSERT_EQ(bitmap.Pixel(x, y), filled ? ColorToPixel(kFill) : kPaper) << x << "," << y;
        }
    // The colour is set after the style, so this also needs the brush to stay clear when its
    // colour changes. The pixel checked below was filled earlier and must keep that colour.
    canvas.Brush.Style = bsClear;
    canvas.Brush.Color = kRectangleInk;
    canvas.FillRect({0, 0, 16, 16});
    EXPECT_EQ(bitmap.Pixel(8, 4), ColorToPixel(kFill));
}

}  // namespace
