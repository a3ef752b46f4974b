#include "BmpFile.h"
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

constexpr uint32_t kFace = 0x898C90;
constexpr uint32_t kOuter = 0x272829;
constexpr uint32_t kClear = 0x222324;
constexpr int kWidth = 500;
constexpr int kHeight = 150;

int Red(uint32_t rgb)
{
    return int(rgb >> 16 & 0xFF);
}

int Luma(uint32_t rgb)
{
    return (299 * Red(rgb) + 587 * int(rgb >> 8 & 0xFF) + 114 * int(rgb & 0xFF)) / 1000;
}

class Title : public testing::Test {
protected:
    static void SetUpTestSuite() { title_ = new BmpFile(BmpFile::Read(STAKORA_ASSETS_DIR "/title.bmp")); }
    static void TearDownTestSuite() { delete title_; }
    static const BmpFile& Plate() { return *title_; }
    void SetUp() override { ASSERT_EQ(Plate().Pixels.size(), std::size_t(kWidth * kHeight)); }

private:
    static BmpFile* title_;
};

BmpFile* Title::title_ = nullptr;

TEST_F(Title, IsAnUncompressedBottomUp24BitBitmapOf500By150)
{
    EXPECT_EQ(Plate().HeaderSize, 40u);
    EXPECT_EQ(Plate().BitsPerPixel, 24u);
    EXPECT_EQ(Plate().Compression, 0u);
    EXPECT_EQ(Plate().PaletteColours, 0u);
    EXPECT_EQ(Plate().Width, kWidth);
    EXPECT_EQ(Plate().RawHeight, kHeight);
}

// The game leaves out the bottom-left pixel's colour; it must cover the left
// column and the bottom row and nothing else.
TEST_F(Title, TransparentColourLiesExactlyOnLeftColumnAndBottomRow)
{
    EXPECT_EQ(Plate().Rgb(0, kHeight - 1), kClear);
    int count = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const bool edge = x == 0 || y == kHeight - 1;
            EXPECT_EQ(Plate().Rgb(x, y) == kClear, edge) << x << "," << y;
            count += Plate().Rgb(x, y) == kClear;
        }
    // The column's 150 and the row's 500, the corner pixel counted once.
    EXPECT_EQ(count, 150 + 500 - 1);
}

TEST_F(Title, FaceAroundTheLetteringIsFlat)
{
    for (int y = 19; y <= 129; ++y)
        for (int x = 20; x <= 480; ++x)
            if (x < 76 || x > 426 || y < 28 || y > 124) {
                ASSERT_EQ(Plate().Rgb(x, y), kFace) << x << "," << y;
            }
}

// Each side darkens outwards in even steps to the outer colour; the depth of
// a pixel is its distance from the nearest outer edge, so corners are mitred.
TEST_F(Title, BevelDarkensEvenlyOnEverySide)
{
    struct Side {
        const char* Name;
        int X, Y, StepX, StepY;
    };
    const Side sides[] = {
        {"top", 250, 0, 0, 1},
        {"right", 499, 75, -1, 0},
        {"left", 1, 75, 1, 0},
        {"bottom", 250, 148, 0, -1},
        {"top-left mitre", 1, 0, 1, 1},
        {"bottom-right mitre", 499, 148, -1, -1},
    };
    for (const Side& s : sides) {
        EXPECT_EQ(Plate().Rgb(s.X, s.Y), kOuter) << s.Name;
        for (int depth = 1; depth <= 19; ++depth) {
            const uint32_t inner = Plate().Rgb(s.X + depth * s.StepX, s.Y + depth * s.StepY);
            const uint32_t outer = Plate().Rgb(s.X + (depth - 1) * s.StepX, s.Y + (depth - 1) * s.StepY);
            const int step = Red(inner) - Red(outer);
            EXPECT_GE(step, 4) << s.Name << " depth " << depth;
            EXPECT_LE(step, 6) << s.Name << " depth " << depth;
        }
        EXPECT_EQ(Plate().Rgb(s.X + 19 * s.StepX, s.Y + 19 * s.StepY), kFace) << s.Name;
    }
}

// Up-facing edges of the letters are white and down-facing ones black: in
// most columns the topmost marked pixel is light and the lowest dark (not
// all: the slanted strokes also have edges facing up and right).
TEST_F(Title, LetteringIsEmbossedWithLightFromTheTopLeft)
{
    int left = kWidth, right = -1, top = kHeight, bottom = -1;
    int columns = 0, litTops = 0, darkBottoms = 0;
    for (int x = 20; x <= 480; ++x) {
        int first = -1, last = -1;
        for (int y = 19; y <= 129; ++y)
            if (std::abs(Luma(Plate().Rgb(x, y)) - Luma(kFace)) > 40) {
                first = first < 0 ? y : first;
                last = y;
            }
        if (first < 0)
            continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, first);
        bottom = std::max(bottom, last);
        ++columns;
        litTops += Luma(Plate().Rgb(x, first)) > Luma(kFace);
        darkBottoms += Luma(Plate().Rgb(x, last)) < Luma(kFace);
    }
    EXPECT_NEAR(left, 79, 3);
    EXPECT_NEAR(right, 423, 3);
    EXPECT_NEAR(top, 31, 3);
    EXPECT_NEAR(bottom, 121, 3);
    EXPECT_GT(litTops, columns * 8 / 10);
    EXPECT_GT(darkBottoms, columns * 8 / 10);
}

TEST_F(Title, LetteringUsesWhiteAndBlack)
{
    bool white = false, black = false;
    for (int y = 31; y <= 121; ++y)
        for (int x = 79; x <= 423; ++x) {
            white = white || Plate().Rgb(x, y) == 0xFFFFFF;
            black = black || Plate().Rgb(x, y) == 0x000000;
        }
    EXPECT_TRUE(white);
    EXPECT_TRUE(black);
}

}  // namespace
