/*
 * Holds BitBlt, Draw and DrawTransparent to results worked out pixel by pixel in the tests
 * themselves. The table-driven BitBlt test builds a second bitmap by brute force from the
 * canvases' origins and clips, runs the real copy, and compares the two whole bitmaps, so both a
 * missing pixel and one written outside the clip fail at their coordinates. The Draw tests work
 * out which target pixels the picture covers and expect the paper colour elsewhere.
 */
#include "TBitmap.h"
#include "TCanvas.h"
#include <gtest/gtest.h>

namespace {

constexpr TPixel kBlitPaper = MakePixel(7, 7, 7);

// A picture whose every pixel is different, so a shifted copy shows.
void Pattern(TBitmap& b, uint8_t salt)
{
    // Red depends only on x and green only on y, and at the sizes used here neither wraps past
    // 255. Green is a multiple of 13, so no patterned pixel can equal kBlitPaper and pass for an
    // untouched one.
    for (int32_t y = 0; y < b.Height(); ++y)
        for (int32_t x = 0; x < b.Width(); ++x)
            b.SetPixel(x, y, MakePixel(uint8_t(x * 9 + salt), uint8_t(y * 13), uint8_t(x + y + 1)));
}

// The origin is added to the coordinates given to a call, while the clip is in the bitmap's own
// pixels and does not move with the origin.
struct Window {
    TPoint origin;
    TRect clip;
};

struct BlitCase {
    const char* name;
    Window dest;
    Window src;
    int32_t x, y, width, height, srcX, srcY;
};

// Test listings show the case's name rather than its bytes.
void PrintTo(const BlitCase& k, std::ostream* os) { *os << k.name; }

class BitBltTest : public ::testing::TestWithParam<BlitCase> {};

// The copy moves a pixel when its place lies inside both canvases' clips.
TEST_P(BitBltTest, CopiesOnlyWhatLiesInsideBothCanvases)
{
    const BlitCase& k = GetParam();
    TBitmap destBitmap(20, 16), srcBitmap(14, 12);
    destBitmap.Canvas().FillPixels({0, 0, 20, 16}, kBlitPaper);
    Pattern(srcBitmap, 5);
    TCanvas dest(&destBitmap, k.dest.origin, k.dest.clip);
    TCanvas src(&srcBitmap, k.src.origin, k.src.clip);

    TBitmap expected(20, 16);
    expected.Canvas().FillPixels({0, 0, 20, 16}, kBlitPaper);
    // The clips are read back from the canvases because kAll reaches far past both bitmaps; the
    // loop has no other bounds check before it touches pixels.
    const TRect dClip = dest.ClipRect(), sClip = src.ClipRect();
    for (int32_t j = 0; j < k.height; ++j)
        for (int32_t i = 0; i < k.width; ++i) {
            // For DestWindow, x -2 and origin 3 put i = 0 at target column 1; the clip starts at
            // 4, so i = 3 is the first column copied.
            const int32_t dx = k.x + i + k.dest.origin.X, dy = k.y + j + k.dest.origin.Y;
            const int32_t sx = k.srcX + i + k.src.origin.X, sy = k.srcY + j + k.src.origin.Y;
            if (dx >= dClip.Left && dx < dClip.Right && dy >= dClip.Top && dy < dClip.Bottom && sx >= sClip.Left &&
                sx < sClip.Right && sy >= sClip.Top && sy < sClip.Bottom)
                expected.SetPixel(dx, dy, srcBitmap.Pixel(sx, sy));
        }

    // Success is expected even where nothing can be copied, as in NothingLeft and in EmptySize
    // with its size of 0 by -3.
    EXPECT_TRUE(BitBlt(&dest, k.x, k.y, k.width, k.height, &src, k.srcX, k.srcY, SRCCOPY));
    for (int32_t y = 0; y < 16; ++y)
        for (int32_t x = 0; x < 20; ++x)
            ASSERT_EQ(destBitmap.Pixel(x, y), expected.Pixel(x, y)) << x << "," << y;
}

const TRect kAll{-1000, -1000, 1000, 1000};

// In BothWindows the two clips cut different sides: the source's left edge 5 drops i = 0..2, while
// the destination's top edge 6 drops j = 0..2. What is left lands on target columns 4..11 and rows
// 6..11.
INSTANTIATE_TEST_SUITE_P(
    Cases, BitBltTest,
    ::testing::Values(BlitCase{"Whole", {{}, kAll}, {{}, kAll}, 2, 3, 14, 12, 0, 0},
                      BlitCase{"NegativeDest", {{}, kAll}, {{}, kAll}, -4, -3, 10, 10, 1, 1},
                      BlitCase{"NegativeSource", {{}, kAll}, {{}, kAll}, 5, 5, 10, 8, -3, -2},
                      BlitCase{"OverhangsBoth", {{}, kAll}, {{}, kAll}, 12, 9, 30, 30, 6, 4},
                      BlitCase{"NothingLeft", {{}, kAll}, {{}, kAll}, 25, 0, 5, 5, 0, 0},
                      BlitCase{"EmptySize", {{}, kAll}, {{}, kAll}, 1, 1, 0, -3, 0, 0},
                      BlitCase{"DestWindow", {{3, 2}, {4, 3, 12, 10}}, {{}, kAll}, -2, -1, 14, 12, 0, 0},
                      BlitCase{"SourceWindow", {{}, kAll}, {{2, 1}, {3, 2, 9, 8}}, 0, 0, 14, 12, -1, 0},
                      BlitCase{"BothWindows", {{-2, 5}, {1, 6, 15, 14}}, {{4, 3}, {5, 4, 13, 11}}, 3, -2, 12, 11, -2,
                               -1}),
    [](const ::testing::TestParamInfo<BlitCase>& info) { return std::string(info.param.name); });

TEST(BitBlt, RefusesOtherRasterOperations)
{
    TBitmap a(4, 4), b(4, 4);
    Pattern(b, 1);
    EXPECT_FALSE(BitBlt(&a.Canvas(), 0, 0, 4, 4, &b.Canvas(), 0, 0, 0x00EE0086));
    // Nothing was painted on a, so black here means the refused call left the pixel alone; b holds
    // (19, 26, 5) at this place.
    EXPECT_EQ(a.Pixel(2, 2), MakePixel(0, 0, 0));
}

// A block moved within one picture lands whole, whichever way it moves and
// however far it overlaps its old place.
TEST(BitBlt, MovesABlockWithinOnePicture)
{
    const TPoint moves[] = {{0, 3}, {0, -3}, {2, 1}, {-2, -1}, {3, 0}, {-3, 0}};
    for (const TPoint m : moves) {
        // The copy overwrites part of its own source, so the expected pixels come from a second,
        // untouched picture. For the move (0, 3), rows 7..11 are both read and written, and a
        // plain top-down copy would read rows it had already replaced.
        TBitmap picture(16, 16), before(16, 16);
        Pattern(picture, 1);
        Pattern(before, 1);
        BitBlt(&picture.Canvas(), 4 + m.X, 4 + m.Y, 8, 8, &picture.Canvas(), 4, 4, SRCCOPY);
        for (int32_t y = 0; y < 8; ++y)
            for (int32_t x = 0; x < 8; ++x)
                ASSERT_EQ(picture.Pixel(4 + m.X + x, 4 + m.Y + y), before.Pixel(4 + x, 4 + y))
                    << "move " << m.X << "," << m.Y << " at " << x << "," << y;
    }
}

TEST(Draw, CopiesThePictureClippedToTheCanvas)
{
    TBitmap target(10, 8), picture(6, 5);
    Pattern(picture, 3);
    TCanvas canvas(&target, {1, 1}, {2, 0, 8, 8});
    target.Canvas().FillPixels({0, 0, 10, 8}, kBlitPaper);
    canvas.Draw(-2, 4, picture);  // target x -1..4, y 5..9
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 10; ++x) {
            // The clip cuts the left side at column 2 and the bottom after row 7. Picture column 0
            // lies at target x -1, hence x + 1: target column 2 shows picture column 3.
            const bool covered = x >= 2 && x <= 4 && y >= 5;
            ASSERT_EQ(target.Pixel(x, y), covered ? picture.Pixel(x + 1, y - 5) : kBlitPaper) << x << "," << y;
        }
}

TEST(Draw, TransparentLeavesOutTheKeyColour)
{
    TBitmap target(6, 6), picture(4, 4);
    target.Canvas().FillPixels({0, 0, 6, 6}, kBlitPaper);
    const TPixel key = MakePixel(255, 0, 255), red = MakePixel(255, 0, 0);
    picture.Canvas().FillPixels({0, 0, 4, 4}, key);
    picture.SetPixel(1, 1, red);
    picture.SetPixel(3, 0, red);
    target.Canvas().DrawTransparent(-1, 2, picture, picture.TransparentPixel());
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 6; ++x) {
            // Drawn at (-1, 2), the red pixel (1, 1) lands on (0, 3) and (3, 0) on (2, 2). Picture
            // column 0 falls off the left edge.
            const bool ink = (x == 0 && y == 3) || (x == 2 && y == 2);
            ASSERT_EQ(target.Pixel(x, y), ink ? red : kBlitPaper) << x << "," << y;
        }
}

}  // namespace
