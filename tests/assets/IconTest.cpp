#include "BmpFile.h"
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

int IconLuma(uint32_t rgb)
{
    return (299 * int(rgb >> 16 & 0xFF) + 587 * int(rgb >> 8 & 0xFF) + 114 * int(rgb & 0xFF)) / 1000;
}

TEST(Icon, Is64By64With32BitsAndAnAlphaChannel)
{
    const BmpFile icon = BmpFile::Read(STAKORA_ASSETS_DIR "/icon.bmp");
    EXPECT_EQ(icon.Width, 64);
    EXPECT_EQ(icon.Height(), 64);
    EXPECT_EQ(icon.BitsPerPixel, 32u);
    EXPECT_GE(icon.HeaderSize, 108u);
    EXPECT_EQ(icon.Compression, 3u);
    EXPECT_EQ(icon.AlphaMask, 0xFF000000u);
}

TEST(Icon, EveryPixelIsOpaqueAndBlue)
{
    const BmpFile icon = BmpFile::Read(STAKORA_ASSETS_DIR "/icon.bmp");
    ASSERT_EQ(icon.Pixels.size(), 64u * 64u);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const uint32_t p = icon.At(x, y);
            ASSERT_EQ(p >> 24, 0xFFu) << x << "," << y;
            ASSERT_GT(p & 0xFF, p >> 16 & 0xFF) << x << "," << y;
        }
}

// Four studs in two rows of two, each lit at its upper left rim and shaded
// at its lower right.
TEST(Icon, HasFourStudsLitFromTheTopLeft)
{
    const BmpFile icon = BmpFile::Read(STAKORA_ASSETS_DIR "/icon.bmp");
    ASSERT_EQ(icon.Pixels.size(), 64u * 64u);
    for (int cy : {17, 46})
        for (int cx : {17, 46}) {
            const int upper = IconLuma(icon.Rgb(cx - 7, cy - 7));
            const int lower = IconLuma(icon.Rgb(cx + 7, cy + 7));
            EXPECT_GT(upper, lower + 30) << cx << "," << cy;
        }
    EXPECT_EQ(icon.Rgb(31, 31), 0x0055B6u) << "the flat face between the studs";
}

// A launcher may cut the maskable icon to a circle of four fifths of its
// width: outside that circle there is nothing but the brick's flat face (at
// most the faintest tail of a stud's soft shadow), and the four studs lie
// inside it, lit from the top left.
TEST(Icon, TheMaskableIconKeepsItsStudsInsideTheSafeCircle)
{
    const BmpFile icon = BmpFile::Read(STAKORA_ASSETS_DIR "/icon-maskable.bmp");
    ASSERT_EQ(icon.Width, 64);
    ASSERT_EQ(icon.Pixels.size(), 64u * 64u);
    int inked = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            ASSERT_EQ(icon.At(x, y) >> 24, 0xFFu) << x << "," << y;
            const double dx = x + 0.5 - 32, dy = y + 0.5 - 32;
            const uint32_t p = icon.Rgb(x, y);
            const bool face = std::abs(int(p >> 16 & 0xFF) - 0x00) <= 6 && std::abs(int(p >> 8 & 0xFF) - 0x55) <= 6 &&
                              std::abs(int(p & 0xFF) - 0xB6) <= 6;
            if (dx * dx + dy * dy > 25.6 * 25.6)
                ASSERT_TRUE(face) << "outside the safe circle at " << x << "," << y << ": " << std::hex << p;
            else
                inked += !face;
        }
    EXPECT_GT(inked, 4 * 100);
    for (int cy : {21, 42})
        for (int cx : {21, 42})
            EXPECT_GT(IconLuma(icon.Rgb(cx - 4, cy - 4)), IconLuma(icon.Rgb(cx + 4, cy + 4)) + 30) << cx << "," << cy;
}

}  // namespace
