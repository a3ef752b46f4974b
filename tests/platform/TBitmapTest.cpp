/*
 * Pins down what TBitmap and TRect do at their edges: access outside a bitmap, empty bitmaps,
 * clipped fills, and rectangle sums that pass the int32 limits. The bitmap tests paint a plain
 * ground, act on it and read pixels back; the rectangle tests compare results with literal values.
 */
#include "TBitmap.h"
#include <climits>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

constexpr TPixel kBitmapPaper = MakePixel(9, 8, 7);
constexpr TPixel kInk = MakePixel(200, 100, 50);

// Places just outside a 5 x 4 bitmap, and far outside it.
const TPoint kOutside[] = {{-1, 0}, {0, -1}, {5, 0}, {0, 4}, {5, 4}, {-1, -1}, {INT32_MIN, 0}, {0, INT32_MAX},
                           {INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MIN}};

// Reading and writing differ on purpose here: a read has no pixel to return and throws, while a
// write is dropped, which lets drawing run over the edge.
TEST(TBitmap, ReadingOutsideThrowsAndWritingOutsideChangesNothing)
{
    TBitmap b(5, 4);
    b.Canvas().FillPixels({0, 0, 5, 4}, kBitmapPaper);
    for (const TPoint& p : kOutside) {
        EXPECT_THROW(b.Pixel(p.X, p.Y), std::out_of_range) << p.X << "," << p.Y;
        b.SetPixel(p.X, p.Y, kInk);
    }
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 5; ++x)
            ASSERT_EQ(b.Pixel(x, y), kBitmapPaper) << x << "," << y;
    // The last column and row still count as inside, so the bounds are not one too tight.
    b.SetPixel(4, 3, kInk);
    EXPECT_EQ(b.Pixel(4, 3), kInk);
}

// Only the row is checked by ScanLine; the caller must keep the column within the width. The
// pointer leads to the bitmap's own pixels, so a write through it shows in Pixel.
TEST(TBitmap, AScanLineOutsideThrows)
{
    TBitmap b(5, 4), empty;
    for (int32_t y : {-1, 4, INT32_MIN, INT32_MAX})
        EXPECT_THROW(b.ScanLine(y), std::out_of_range) << y;
    EXPECT_THROW(empty.ScanLine(0), std::out_of_range);
    b.ScanLine(3)[4] = kInk;
    EXPECT_EQ(b.Pixel(4, 3), kInk);
}

TEST(TBitmap, TheTransparentPixelIsTheBottomLeftOneAndAnEmptyBitmapHasNone)
{
    TBitmap b(3, 2);
    b.SetPixel(0, 1, kInk);
    EXPECT_EQ(b.TransparentPixel(), kInk);
    // Either side being 0 makes a bitmap empty. The answer is then 0 and no exception, although
    // there is no bottom-left pixel to read.
    for (auto [w, h] : {std::pair{0, 0}, {3, 0}, {0, 2}}) {
        TBitmap empty(w, h);
        EXPECT_EQ(empty.TransparentPixel(), 0u) << w << " x " << h;
    }
}

// FillPixels takes the target's own pixels but still keeps to the clip.
TEST(TBitmap, FillPixelsKeepsToTheClip)
{
    TBitmap b(6, 5);
    b.Canvas().FillPixels({INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, kBitmapPaper);
    // The origin of 100, 100 would push the fill off the bitmap if FillPixels applied it. The clip
    // leaves columns 1 to 3 and rows 2 to 4, and the fill ends before column 3, so ink lands on
    // columns 1 and 2 of rows 2 to 4.
    TCanvas c(&b, {100, 100}, {1, 2, 4, 9});
    c.FillPixels({-3, 0, 3, INT32_MAX}, kInk);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 6; ++x)
            ASSERT_EQ(b.Pixel(x, y), x >= 1 && x < 3 && y >= 2 ? kInk : kBitmapPaper) << x << "," << y;
}

// width and height belong to rect before the move; a move stopped at a limit can make the moved
// rectangle narrower.
struct RectCase {
    const char* name;
    TRect rect;
    TPoint offset;
    TRect moved;
    int32_t width, height;
};

void PrintTo(const RectCase& k, std::ostream* os) { *os << k.name; }

class TRectTest : public ::testing::TestWithParam<RectCase> {};

// Sums past the int32 limits stay at the limits, so a rectangle moved off
// every bitmap stays off it rather than wrapping round onto it.
TEST_P(TRectTest, OffsetAndSizeStayAtTheLimits)
{
    const RectCase& k = GetParam();
    EXPECT_EQ(k.rect.Offset(k.offset.X, k.offset.Y), k.moved);
    EXPECT_EQ(k.rect.Width(), k.width);
    EXPECT_EQ(k.rect.Height(), k.height);
}

// Each edge is held at the limit by itself. In "everything" the left edge becomes INT32_MIN +
// INT32_MAX = -1 while the right one stays at INT32_MAX, and in "farOff" both meet there, which
// leaves an empty rectangle. Sizes are held too: from INT32_MIN to 0 is 2147483648, one more than
// fits.
INSTANTIATE_TEST_SUITE_P(
    Cases, TRectTest,
    ::testing::Values(RectCase{"ordinary", {1, 2, 5, 9}, {10, -1}, {11, 1, 15, 8}, 4, 7},
                      RectCase{"pastTheTop", {10, 10, INT32_MAX - 5, INT32_MAX}, {10, 10},
                               {20, 20, INT32_MAX, INT32_MAX}, INT32_MAX - 15, INT32_MAX - 10},
                      RectCase{"pastTheBottom", {INT32_MIN, INT32_MIN + 3, 0, 0}, {-10, -1},
                               {INT32_MIN, INT32_MIN + 2, -10, -1}, INT32_MAX, INT32_MAX - 2},
                      RectCase{"everything", {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, {INT32_MAX, INT32_MIN},
                               {-1, INT32_MIN, INT32_MAX, -1}, INT32_MAX, INT32_MAX},
                      RectCase{"farOff", {INT32_MAX - 2, 0, INT32_MAX, 5}, {INT32_MAX, 0},
                               {INT32_MAX, 0, INT32_MAX, 5}, 2, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TRect, BoundsStopAtTheLimits)
{
    // The right edge would be INT32_MAX + 9 and stops at the limit; the bottom, INT32_MIN +
    // INT32_MAX, fits and is -1.
    EXPECT_EQ(Bounds(INT32_MAX - 1, INT32_MIN, 10, INT32_MAX), (TRect{INT32_MAX - 1, INT32_MIN, INT32_MAX, -1}));
    EXPECT_EQ(Bounds(3, 4, 5, 6), (TRect{3, 4, 8, 10}));
}

// An empty rectangle, wherever its corners lie, adds nothing to a union.
TEST(TRect, AUnionHoldsBothAndLeavesOutAnEmptyOne)
{
    // A rectangle is empty when either side is zero or reversed, as with 300 to 290 or the one
    // from row 100 to row 100. Taking plain minimums and maximums would stretch the union out to
    // those corners.
    const struct {
        TRect a, b, both;
    } cases[] = {
        {{0, 0, 25, 25}, {100, 50, 125, 75}, {0, 0, 125, 75}},
        {{10, 10, 20, 20}, {12, 12, 15, 15}, {10, 10, 20, 20}},
        {{}, {5, 6, 7, 8}, {5, 6, 7, 8}},
        {{5, 6, 7, 8}, {}, {5, 6, 7, 8}},
        {{-50, -50, -40, -40}, {5, 6, 7, 8}, {-50, -50, 7, 8}},
        {{300, 300, 290, 310}, {5, 6, 7, 8}, {5, 6, 7, 8}},
        {{5, 6, 7, 8}, {0, 100, 1000, 100}, {5, 6, 7, 8}},
        {{}, {}, {}},
    };
    // Both orders are tried, so an empty rectangle must be left out on either side.
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.Union(c.b), c.both) << c.a.Left << "," << c.a.Top << " with " << c.b.Left << "," << c.b.Top;
        EXPECT_EQ(c.b.Union(c.a), c.both);
    }
}

}  // namespace
