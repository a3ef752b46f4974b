#include "TScaledSurface.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(ScaledSurfaceTest, UnscaledTheFormComposesStraightIntoTheWindowsPixels)
{
    TScaledSurface s(1);
    s.SetSize(8, 6);
    EXPECT_EQ(&s.Logical(), &s.Physical());
    s.Logical().SetPixel(2, 3, 0xABCDEF);
    EXPECT_EQ(s.Show({-4, 1, 3, 100}), (TRect{0, 1, 3, 6}));
    EXPECT_EQ(s.Physical().Pixel(2, 3), 0xABCDEFu);
    EXPECT_TRUE(s.Show({8, 0, 10, 6}).IsEmpty());
}

TEST(ScaledSurfaceTest, ScaledShowEnlargesTheChangedPartAndSaysWhereItLies)
{
    // 9 x 7 at scale 2: a 4 x 3 logical picture, whose last column and row
    // take the odd physical pixel.
    TScaledSurface s(2);
    s.SetSize(9, 7);
    ASSERT_EQ(s.Logical().Width(), 4);
    ASSERT_EQ(s.Logical().Height(), 3);
    s.Logical().SetPixel(1, 0, 0x112233);
    s.Logical().SetPixel(3, 2, 0x445566);
    EXPECT_EQ(s.Show({1, 0, 2, 1}), (TRect{2, 0, 4, 2}));
    EXPECT_EQ(s.Physical().Pixel(3, 1), 0x112233u);
    // Only the rectangle asked for was copied.
    EXPECT_EQ(s.Physical().Pixel(8, 6), 0u);
    EXPECT_EQ(s.Show({3, 2, 4, 3}), (TRect{6, 4, 9, 7}));
    EXPECT_EQ(s.Physical().Pixel(8, 6), 0x445566u);
}

// The bitmaps the form composes into stay the objects they were while their
// pixels move with the window's size, and what fits of the picture stays.
TEST(ScaledSurfaceTest, ANewWindowSizeKeepsTheBitmapsAndMovesTheirPixels)
{
    TScaledSurface s(2);
    s.SetSize(8, 6);
    TBitmap& logical = s.Logical();
    logical.SetPixel(1, 1, 0x123456);
    std::vector<TPixel> window(20 * 10, 0);
    s.Wrap(window.data(), 20, 10, 20);
    EXPECT_EQ(&s.Logical(), &logical);
    EXPECT_EQ(logical.Width(), 10);
    EXPECT_EQ(logical.Height(), 5);
    EXPECT_EQ(logical.Pixel(1, 1), 0x123456u);
    EXPECT_EQ(s.Show({0, 0, 10, 5}), (TRect{0, 0, 20, 10}));
    EXPECT_EQ(window[3 * 20 + 2], 0x123456u);
    s.SetSize(0, 0);
    EXPECT_EQ(logical.Width(), 0);
    EXPECT_TRUE(s.Show({0, 0, 10, 5}).IsEmpty());
}

}  // namespace
