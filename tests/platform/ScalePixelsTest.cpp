/*
 * Checks the enlarging of a logical picture onto a physical one by a whole factor, and the choice
 * of that factor. Pattern gives each logical pixel its own colour, ScalePixels draws a rectangle
 * of it, and the tests compare every physical pixel with the logical one it should show. The
 * reported rectangle is checked as well, since it must cover exactly what was written.
 */
#include "ScalePixels.h"
#include "TBitmap.h"
#include <climits>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// Its last channel is 3 where Pattern uses 200, so an untouched pixel is never mistaken for a
// drawn one.
constexpr TPixel kMarker = MakePixel(1, 2, 3);

// Every logical pixel is different, so a block taken from the wrong place shows.
void Pattern(TBitmap& b)
{
    // Colours stay distinct up to 246 columns and 156 rows; beyond that the uint8_t casts wrap
    // round.
    for (int32_t y = 0; y < b.Height(); ++y)
        for (int32_t x = 0; x < b.Width(); ++x)
            b.SetPixel(x, y, MakePixel(uint8_t(10 + x), uint8_t(100 + y), 200));
}

TEST(ScalePixelsTest, ShowsEachLogicalPixelAsABlockAndStretchesTheLastOnesOverTheRest)
{
    TBitmap logical(3, 2), physical(8, 5);
    Pattern(logical);
    EXPECT_EQ(ScalePixels(logical, {0, 0, 3, 2}, 2, physical), (TRect{0, 0, 8, 5}));
    // a b c at y 0, d e f at y 1; the division leaves a ninth column and a fifth row over.
    const char* rows[] = {"aabbcccc", "aabbcccc", "ddeeffff", "ddeeffff", "ddeeffff"};
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 8; ++x) {
            // The letter gives the logical pixel's index in reading order: e is 4, so column 4 % 3
            // = 1 and row 4 / 3 = 1.
            const int32_t i = rows[y][x] - 'a';
            EXPECT_EQ(physical.Pixel(x, y), logical.Pixel(i % 3, i / 3)) << x << "," << y;
        }
}

// rect is in logical pixels and written in physical ones; an empty written means nothing may be
// drawn.
struct ScaleCase {
    const char* name;
    int32_t logicalWidth, logicalHeight;
    int32_t physicalWidth, physicalHeight;
    int32_t scale;
    TRect rect;
    TRect written;
};

void PrintTo(const ScaleCase& k, std::ostream* os) { *os << k.name; }

class ScalePixelsCaseTest : public ::testing::TestWithParam<ScaleCase> {};

// Inside the rectangle it reports, each physical pixel shows the logical one
// it lies in (the last column and row taking what is left over); outside it,
// nothing is touched.
TEST_P(ScalePixelsCaseTest, WritesExactlyTheScaledRectangle)
{
    const ScaleCase& k = GetParam();
    TBitmap logical(k.logicalWidth, k.logicalHeight), physical(k.physicalWidth, k.physicalHeight);
    Pattern(logical);
    physical.Canvas().FillPixels({0, 0, k.physicalWidth, k.physicalHeight}, kMarker);

    const TRect written = ScalePixels(logical, k.rect, k.scale, physical);

    // Any empty rectangle will do, since its corners carry no meaning.
    if (k.written.IsEmpty())
        EXPECT_TRUE(written.IsEmpty());
    else
        EXPECT_EQ(written, k.written);
    for (int32_t y = 0; y < k.physicalHeight; ++y)
        for (int32_t x = 0; x < k.physicalWidth; ++x) {
            const bool inside = x >= k.written.Left && x < k.written.Right && y >= k.written.Top && y < k.written.Bottom;
            // The minimum gives the leftover pixels to the last column and row: at scale 3 with 5
            // columns, x 16 gives 5 and is held to 4. With scale 0 no pixel is inside, so the
            // division is not reached.
            const TPixel want = inside ? logical.Pixel(std::min(x / k.scale, k.logicalWidth - 1),
                                                       std::min(y / k.scale, k.logicalHeight - 1))
                                       : kMarker;
            ASSERT_EQ(physical.Pixel(x, y), want) << x << "," << y;
        }
}

// A rectangle that reaches the last logical column also takes the remainder: 3 to 5 at scale 3
// ends at 17, not 15, while one ending earlier stops at its exact multiple. The cases at the int32
// limits need the rectangle cut to the picture before it is multiplied, as INT32_MAX - 5 times 2
// does not fit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScalePixelsCaseTest,
    ::testing::Values(
        ScaleCase{"WholeExactFitAtTwo", 6, 4, 12, 8, 2, {0, 0, 6, 4}, {0, 0, 12, 8}},
        ScaleCase{"WholeAtThreeWithARemainder", 5, 4, 17, 14, 3, {0, 0, 5, 4}, {0, 0, 17, 14}},
        ScaleCase{"InnerRectangle", 8, 6, 16, 12, 2, {2, 1, 5, 4}, {4, 2, 10, 8}},
        ScaleCase{"InnerRectangleAtThreeOddWidth", 8, 6, 25, 19, 3, {1, 2, 4, 3}, {3, 6, 12, 9}},
        ScaleCase{"RightEdgeTakesTheRemainder", 5, 4, 17, 14, 3, {3, 1, 5, 2}, {9, 3, 17, 6}},
        ScaleCase{"BottomEdgeTakesTheRemainder", 5, 4, 17, 14, 3, {0, 3, 1, 4}, {0, 9, 3, 14}},
        ScaleCase{"CutToTheLogicalPicture", 6, 4, 12, 8, 2, {-3, -2, 2, 9}, {0, 0, 4, 8}},
        ScaleCase{"CutToASmallerPhysicalPicture", 6, 4, 9, 5, 2, {0, 0, 6, 4}, {0, 0, 9, 5}},
        ScaleCase{"BeyondASmallerPhysicalPicture", 6, 4, 9, 5, 2, {5, 3, 6, 4}, {}},
        ScaleCase{"TheWholeIntegerRange", 6, 4, 13, 9, 2, {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, {0, 0, 13, 9}},
        ScaleCase{"FarOutside", 6, 4, 12, 8, 2, {INT32_MAX - 5, 0, INT32_MAX, 4}, {}},
        ScaleCase{"EmptyRectangle", 6, 4, 12, 8, 2, {3, 1, 3, 4}, {}},
        ScaleCase{"OneIsAPlainCopy", 6, 4, 6, 4, 1, {1, 1, 4, 3}, {1, 1, 4, 3}},
        ScaleCase{"ScaleFour", 3, 3, 13, 12, 4, {1, 0, 2, 3}, {4, 0, 8, 12}},
        ScaleCase{"NoScale", 6, 4, 12, 8, 0, {0, 0, 6, 4}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected scale is the smaller of width / 1024 and height / 768 in whole numbers, but at
// least 1. For 3840 x 2160 that is the smaller of 3 and 2; one pixel short, at 2047 x 1536, drops
// it from 2 to 1.
TEST(ScalePixelsTest, DefaultScaleKeeps1024By768LogicalPixels)
{
    struct Case {
        int32_t width, height, scale;
    };
    for (const Case& c : {Case{3840, 2160, 2}, Case{5120, 2880, 3}, Case{2560, 1440, 1}, Case{1920, 1080, 1},
                          Case{2048, 1536, 2}, Case{2047, 1536, 1}, Case{2048, 1535, 1}, Case{7680, 4320, 5},
                          Case{1024, 768, 1}, Case{640, 480, 1}, Case{0, 0, 1}})
        EXPECT_EQ(DefaultScale(c.width, c.height), c.scale) << c.width << " x " << c.height;
}

}  // namespace
