/*
 * Checks how TScaleView copies a part of a logical bitmap onto a physical one at a ratio of num to
 * den. Fixed tables pin down which logical column or row each physical one shows. Randomised
 * rounds then check properties: a partial Show must agree with a whole one inside the rectangle it
 * returns and write nothing outside it, ToLogical must name the pixel shown, and a whole ratio
 * must match ScalePixels. The target is filled with a marker colour first, so untouched pixels can
 * be told from copied ones.
 */
#include "ScalePixels.h"
#include "TBitmap.h"
#include "TScaleView.h"
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr TPixel kViewMarker = MakePixel(1, 2, 3);

// Every logical pixel is different, so a pixel taken from the wrong place shows.
void Pattern(TBitmap& b)
{
    // The random pictures are at most 40 by 40, so neither sum wraps. Blue 200 keeps every pixel
    // different from kViewMarker.
    for (int32_t y = 0; y < b.Height(); ++y)
        for (int32_t x = 0; x < b.Width(); ++x)
            b.SetPixel(x, y, MakePixel(uint8_t(10 + x), uint8_t(100 + y), 200));
}

void Fill(TBitmap& b, TPixel p)
{
    for (int32_t y = 0; y < b.Height(); ++y)
        for (int32_t x = 0; x < b.Width(); ++x)
            b.SetPixel(x, y, p);
}

// The logical columns (or rows) that physical ones show, as letters.
std::string Columns(const TBitmap& logical, const TBitmap& physical, int32_t y)
{
    std::string out;
    for (int32_t x = 0; x < physical.Width(); ++x) {
        const TPixel p = physical.Pixel(x, y);
        // A dot stays where the physical pixel matches no logical one, as an unwritten marker
        // pixel would.
        char c = '.';
        for (int32_t lx = 0; lx < logical.Width(); ++lx)
            for (int32_t ly = 0; ly < logical.Height(); ++ly)
                if (logical.Pixel(lx, ly) == p)
                    c = char('a' + lx);
        out += c;
    }
    return out;
}

struct ViewCase {
    const char* name;
    TRect source;
    // The ratio is physical over logical: num physical pixels for every den logical ones.
    int32_t num, den;
    int32_t physicalWidth;
    const char* columns;
};

// Physical column x shows logical column Left + x * den / num, rounded down. At 13/5, x = 2 gives
// 10/13, so a, and x = 3 gives 15/13, so b. At 7/3 the five columns end before 13 pixels, and x =
// 12 would give column 5, so the last column is stretched over it.
const ViewCase kViews[] = {
    // 5 logical columns on 13 physical: each 2 or 3 wide, none left out.
    {"enlarged by 13/5", {0, 0, 5, 1}, 13, 5, 13, "aaabbbccdddee"},
    {"enlarged by 7/3 and stretched", {0, 0, 5, 1}, 7, 3, 13, "aaabbccdddeee"},
    {"a part of the picture", {1, 0, 4, 1}, 5, 2, 8, "bbbccddd"},
    {"reduced by 3/5", {0, 0, 5, 1}, 3, 5, 3, "abd"},
    {"whole scale 2", {0, 0, 5, 1}, 2, 1, 11, "aabbccddeee"},
};

TEST(ScaleViewTest, EachPhysicalColumnShowsTheNearestLogicalOneBelow)
{
    for (const ViewCase& c : kViews) {
        TBitmap logical(5, 1), physical(c.physicalWidth, 1);
        Pattern(logical);
        Fill(physical, kViewMarker);
        const TScaleView view{c.source, c.num, c.den};
        // The returned rectangle reaches the full physical width even where the scaled source
        // falls short, because the stretched last column counts as written.
        EXPECT_EQ(view.Show(logical, {0, 0, 5, 1}, physical), (TRect{0, 0, c.physicalWidth, 1})) << c.name;
        EXPECT_EQ(Columns(logical, physical, 0), c.columns) << c.name;
    }
}

// Rows follow the same rule as columns, from the source's top.
TEST(ScaleViewTest, RowsAreChosenAsColumnsAre)
{
    TBitmap logical(1, 6), physical(1, 7);
    for (int32_t y = 0; y < 6; ++y)
        logical.SetPixel(0, y, MakePixel(0, uint8_t(y), 0));
    // Just rows 2..4 are in the source. Physical row 5 shows 2 + 5 * 3 / 7 = 4.
    const TScaleView view{{0, 2, 1, 5}, 7, 3};
    view.Show(logical, {0, 0, 1, 6}, physical);
    const int32_t want[] = {2, 2, 2, 3, 3, 4, 4};
    for (int32_t y = 0; y < 7; ++y)
        EXPECT_EQ(physical.Pixel(0, y), MakePixel(0, uint8_t(want[y]), 0)) << y;
}

// A changed rectangle is shown where a whole copy would put it, and nothing
// outside the physical rectangle returned is touched.
TEST(ScaleViewTest, APartShowsExactlyWhereTheWholeWouldShowIt)
{
    // The seed differs from run to run; the trace prints it on failure so that the same rounds can
    // be repeated.
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    for (int round = 0; round < 300; ++round) {
        std::uniform_int_distribution<int32_t> size(1, 40), ratio(1, 9);
        TBitmap logical(size(random), size(random));
        Pattern(logical);
        const int32_t num = ratio(random), den = ratio(random);
        std::uniform_int_distribution<int32_t> xs(-3, logical.Width() + 3), ys(-3, logical.Height() + 3);
        // Left and top are kept from going negative, but right and bottom may pass the picture by
        // up to 3 or lie before left and top, so overhanging and empty sources occur too.
        const TRect source{std::max(0, xs(random) / 2), std::max(0, ys(random) / 2), xs(random), ys(random)};
        const TScaleView view{source, num, den};
        TBitmap whole(size(random) * 2, size(random) * 2), part(whole.Width(), whole.Height());
        Fill(whole, kViewMarker);
        view.Show(logical, {0, 0, logical.Width(), logical.Height()}, whole);
        Fill(part, kViewMarker);
        // This may be inverted or hang off the picture; Show must cope and return what it really
        // wrote.
        TRect rect{xs(random), ys(random), xs(random), ys(random)};
        const TRect written = view.Show(logical, rect, part);
        for (int32_t y = 0; y < part.Height(); ++y)
            for (int32_t x = 0; x < part.Width(); ++x) {
                // An empty returned rectangle makes this false everywhere, so the whole bitmap
                // must then still be marker.
                const bool in = x >= written.Left && x < written.Right && y >= written.Top && y < written.Bottom;
                ASSERT_EQ(part.Pixel(x, y), in ? whole.Pixel(x, y) : kViewMarker)
                    << "round " << round << " at " << x << "," << y << " num " << num << " den " << den;
                // What a physical pixel shows is the logical one ToLogical names.
                if (in) {
                    const TPoint at = view.ToLogical(x, y);
                    // ToLogical can name a place past the source's end for pixels in the stretched
                    // edge. Those show the last column or row of the source as cut to the bitmap,
                    // hence the two minimums below.
                    const TRect s = source.Intersect({0, 0, logical.Width(), logical.Height()});
                    ASSERT_EQ(part.Pixel(x, y), logical.Pixel(std::min(at.X, s.Right - 1), std::min(at.Y, s.Bottom - 1)))
                        << "round " << round << " at " << x << "," << y;
                }
            }
    }
}

// At a whole ratio over the whole picture it is the desktop's scaling.
TEST(ScaleViewTest, AWholeRatioIsScalePixels)
{
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    for (int round = 0; round < 200; ++round) {
        std::uniform_int_distribution<int32_t> size(1, 30), scale(1, 5), extra(0, 6);
        TBitmap logical(size(random), size(random));
        Pattern(logical);
        const int32_t s = scale(random);
        // Up to 6 extra pixels beyond the scaled picture make both functions deal with the
        // leftover at the right and bottom.
        TBitmap a(logical.Width() * s + extra(random), logical.Height() * s + extra(random));
        TBitmap b(a.Width(), a.Height());
        Fill(a, kViewMarker);
        Fill(b, kViewMarker);
        std::uniform_int_distribution<int32_t> xs(-2, logical.Width() + 2), ys(-2, logical.Height() + 2);
        const TRect rect{xs(random), ys(random), xs(random), ys(random)};
        const TRect want = ScalePixels(logical, rect, s, a);
        ASSERT_EQ(TScaleView({0, 0, logical.Width(), logical.Height()}, s, 1).Show(logical, rect, b), want)
            << "round " << round;
        for (int32_t y = 0; y < a.Height(); ++y)
            for (int32_t x = 0; x < a.Width(); ++x)
                ASSERT_EQ(a.Pixel(x, y), b.Pixel(x, y)) << "round " << round << " at " << x << "," << y;
    }
}

}  // namespace
