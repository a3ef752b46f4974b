/*
 * Checks how IconPixels turns a bitmap into a flat list of 32-bit pixels with alpha in the top
 * byte. Each case fills a 64 x 48 picture with one pixel value, changes a single pixel and looks
 * at that pixel and a far corner.
 */
#include "IconPixels.h"
#include <gtest/gtest.h>
#include <ios>
#include <vector>

namespace {

struct IconCase {
    const char* name;
    int32_t x, y;   // one pixel that differs from the rest
    TPixel odd;
    TPixel rest;
    uint32_t oddGot, restGot;
};

TEST(IconPixelsTest, APictureWithoutAlphaIsOpaqueAndOneWithAlphaKeepsIt)
{
    // One pixel with alpha decides for the whole picture: the rest then stay at alpha 0 instead of
    // becoming 0xFF. With alpha only in the last pixel, at index 47 * 64 + 63 = 3071, the choice
    // cannot be made before every pixel was looked at.
    const IconCase cases[] = {
        {"no alpha anywhere", 5, 7, 0x00FF00, 0x336699, 0xFF00FF00, 0xFF336699},
        {"alpha in one pixel", 5, 7, 0x8000FF00, 0x336699, 0x8000FF00, 0x00336699},
        {"alpha only in the last pixel", 63, 47, 0x01000000, 0x336699, 0x01000000, 0x00336699},
        {"alpha only in the first pixel", 0, 0, 0xFF102030, 0x336699, 0xFF102030, 0x00336699},
    };
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.name);
        TBitmap icon(64, 48);
        icon.Canvas().FillPixels({0, 0, 64, 48}, c.rest);
        icon.SetPixel(c.x, c.y, c.odd);
        const std::vector<uint32_t> got = IconPixels(icon);
        ASSERT_EQ(got.size(), 64u * 48u);
        EXPECT_EQ(got[std::size_t(c.y) * 64 + std::size_t(c.x)], c.oddGot) << std::hex;
        // Row after row from the top: the far corners.
        const std::size_t other = c.x == 0 && c.y == 0 ? 64 * 48 - 1 : 0;
        EXPECT_EQ(got[other], c.restGot) << std::hex;
    }
    EXPECT_TRUE(IconPixels(TBitmap()).empty());
}

}  // namespace
