/*
 * Builds small bitmaps, turns them into icon data with IconImage and IcoFile, and reads the bytes
 * back at their fixed offsets. The image is a 40-byte header, the colour rows and then the mask;
 * the file puts a 22-byte directory in front of the same image.
 */
#include "IconImage.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <vector>

namespace {

// Assembles the bytes lowest first, so the result does not depend on the machine's byte order.
// Each is widened before its shift to keep the top byte out of a sign bit.
uint32_t Read32(const std::vector<uint8_t>& b, std::size_t at)
{
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

uint16_t Read16(const std::vector<uint8_t>& b, std::size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

// A 3 x 2 picture whose every pixel differs.
void Fill(TBitmap& b, uint32_t alpha)
{
    b.SetSize(3, 2);
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 3; ++x)
            b.SetPixel(x, y, alpha | MakePixel(uint8_t(10 * x), uint8_t(100 + y), 7));
}

TEST(IconImageTest, IsABottomUpDibOfDoubleHeightWithAnEmptyMask)
{
    TBitmap b;
    Fill(b, 0);
    const auto img = IconImage(b);
    // The mask has one bit per pixel and its rows are padded to 4 bytes, so 3 pixels still take 4.
    // In all that is 40 + 24 + 8 = 72 bytes.
    const std::size_t maskStride = 4;
    ASSERT_EQ(img.size(), 40 + 3 * 2 * 4 + maskStride * 2);
    EXPECT_EQ(Read32(img, 0), 40u);
    EXPECT_EQ(Read32(img, 4), 3u);
    // Twice the picture's height of 2, as the header counts the colour rows and the mask rows
    // together.
    EXPECT_EQ(Read32(img, 8), 4u);
    EXPECT_EQ(Read16(img, 12), 1u);
    EXPECT_EQ(Read16(img, 14), 32u);
    EXPECT_EQ(Read32(img, 16), 0u);
    // The bottom row comes first; a picture without alpha turns opaque.
    for (int32_t row = 0; row < 2; ++row)
        for (int32_t x = 0; x < 3; ++x)
            EXPECT_EQ(Read32(img, 40 + std::size_t(row * 3 + x) * 4), 0xFF000000u | b.Pixel(x, 1 - row))
                << "x " << x << " row " << row;
    for (std::size_t i = 40 + 24; i < img.size(); ++i)
        EXPECT_EQ(img[i], 0) << "mask byte " << i;
}

TEST(IconImageTest, KeepsAlphaWhereThePictureHasIt)
{
    TBitmap b;
    Fill(b, 0x80000000u);
    // One fully clear pixel among half-clear ones must stay clear, because the picture as a whole
    // has alpha.
    b.SetPixel(0, 0, 0);
    const auto img = IconImage(b);
    EXPECT_EQ(Read32(img, 40 + 3 * 4), 0u);  // (0, 0) is in the second row written
    EXPECT_EQ(Read32(img, 40), b.Pixel(0, 1));
}

TEST(IconImageTest, IcoFileHoldsTheOneImageAfterItsDirectory)
{
    TBitmap b;
    Fill(b, 0);
    const auto ico = IcoFile(b);
    const auto img = IconImage(b);
    ASSERT_EQ(ico.size(), 6 + 16 + img.size());
    EXPECT_EQ(Read16(ico, 0), 0u);
    EXPECT_EQ(Read16(ico, 2), 1u);
    EXPECT_EQ(Read16(ico, 4), 1u);
    EXPECT_EQ(ico[6], 3);
    EXPECT_EQ(ico[7], 2);
    EXPECT_EQ(Read16(ico, 10), 1u);
    EXPECT_EQ(Read16(ico, 12), 32u);
    EXPECT_EQ(Read32(ico, 14), img.size());
    // The image starts after the 6-byte header and one 16-byte entry.
    EXPECT_EQ(Read32(ico, 18), 22u);
    EXPECT_TRUE(std::equal(img.begin(), img.end(), ico.begin() + 22));
}

}  // namespace
