#include "BmpFile.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

constexpr int kTile = 25;

constexpr std::array<uint32_t, 11> kFaces = {
    0xC41F00, 0x0055B6, 0x048837, 0xFFFFFE, 0x982083, 0xFEE818,
    0xE86600, 0x67200B, 0xC1ED37, 0x9FA099, 0x0A0B0A,
};

int Luma(uint32_t rgb)
{
    return (299 * int(rgb >> 16 & 0xFF) + 587 * int(rgb >> 8 & 0xFF) + 114 * int(rgb & 0xFF)) / 1000;
}

int ChannelDistance(uint32_t a, uint32_t b)
{
    int most = 0;
    for (int shift : {0, 8, 16})
        most = std::max(most, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
    return most;
}

class TileSheet : public testing::Test {
protected:
    static void SetUpTestSuite() { sheet_ = new BmpFile(BmpFile::Read(STAKORA_ASSETS_DIR "/tiles.bmp")); }
    static void TearDownTestSuite() { delete sheet_; }
    static const BmpFile& Sheet() { return *sheet_; }

private:
    static BmpFile* sheet_;
};

BmpFile* TileSheet::sheet_ = nullptr;

TEST_F(TileSheet, IsAnUncompressedBottomUp24BitBitmapOf275By75)
{
    EXPECT_EQ(Sheet().HeaderSize, 40u);
    EXPECT_EQ(Sheet().Planes, 1u);
    EXPECT_EQ(Sheet().BitsPerPixel, 24u);
    EXPECT_EQ(Sheet().Compression, 0u);
    EXPECT_EQ(Sheet().PaletteColours, 0u);
    EXPECT_EQ(Sheet().Width, 275);
    EXPECT_EQ(Sheet().RawHeight, 75);
}

// Away from the stud and its shadow the face is flat and exactly the
// column's colour, corners included, so neighbouring bricks merge.
TEST_F(TileSheet, FlatPartOfEveryTileHasItsColumnColour)
{
    ASSERT_EQ(Sheet().Pixels.size(), 275u * 75u);
    for (int set = 0; set < 3; ++set)
        for (int kind = 0; kind < 11; ++kind)
            for (int y = 0; y < kTile; ++y)
                for (int x = 0; x < kTile; ++x) {
                    if (std::hypot(x + 0.5 - 13, y + 0.5 - 12) < 12.5)
                        continue;
                    ASSERT_EQ(Sheet().Rgb(kind * kTile + x, set * kTile + y), kFaces[std::size_t(kind)])
                        << "kind " << kind << ", set " << set << ", tile pixel " << x << "," << y;
                }
}

TEST_F(TileSheet, StudIsLitAtItsUpperLeftRimAndShadedBelowRight)
{
    ASSERT_EQ(Sheet().Pixels.size(), 275u * 75u);
    for (int set = 0; set < 3; ++set)
        for (int kind = 0; kind < 11; ++kind) {
            const int left = kind * kTile;
            const int top = set * kTile;
            const int face = Luma(kFaces[std::size_t(kind)]);
            const int upperRim = Luma(Sheet().Rgb(left + 7, top + 6));
            const int lowerRim = Luma(Sheet().Rgb(left + 18, top + 17));
            const int castShadow = Luma(Sheet().Rgb(left + 20, top + 19));
            EXPECT_GT(upperRim, lowerRim + 15) << "kind " << kind << ", set " << set;
            EXPECT_LE(castShadow, face) << "kind " << kind << ", set " << set;
            if (kind != 10) {
                EXPECT_LT(castShadow * 10, face * 9) << "kind " << kind << ", set " << set;
            }

            // The stud, about x 5..20 and y 4..19, and its shadow are the
            // only marks on the tile.
            int markLeft = kTile, markTop = kTile, markRight = -1, markBottom = -1;
            for (int y = 0; y < kTile; ++y)
                for (int x = 0; x < kTile; ++x)
                    if (ChannelDistance(Sheet().Rgb(left + x, top + y), kFaces[std::size_t(kind)]) > 4) {
                        markLeft = std::min(markLeft, x);
                        markTop = std::min(markTop, y);
                        markRight = std::max(markRight, x);
                        markBottom = std::max(markBottom, y);
                    }
            EXPECT_NEAR(markLeft, 4.5, 1.5) << "kind " << kind << ", set " << set;
            EXPECT_NEAR(markTop, 3.5, 1.5) << "kind " << kind << ", set " << set;
            EXPECT_NEAR(markRight, 21.5, 2.5) << "kind " << kind << ", set " << set;
            EXPECT_NEAR(markBottom, 20.5, 2.5) << "kind " << kind << ", set " << set;
        }
}

TEST_F(TileSheet, SetsZeroAndOneAreIdentical)
{
    ASSERT_EQ(Sheet().Pixels.size(), 275u * 75u);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < 275; ++x)
            ASSERT_EQ(Sheet().Rgb(x, y), Sheet().Rgb(x, y + kTile)) << x << "," << y;
}

// Set 2 differs from set 0 only in 25 pixels of the yellow tile and 12 of
// the light grey one, and only a little.
TEST_F(TileSheet, SetTwoDiffersOnlySlightlyInYellowAndLightGrey)
{
    ASSERT_EQ(Sheet().Pixels.size(), 275u * 75u);
    std::array<int, 11> changed{};
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < 275; ++x) {
            const uint32_t plain = Sheet().Rgb(x, y);
            const uint32_t third = Sheet().Rgb(x, y + 2 * kTile);
            if (plain == third)
                continue;
            ++changed[std::size_t(x / kTile)];
            EXPECT_LE(ChannelDistance(plain, third), 22) << x << "," << y;
        }
    const std::array<int, 11> expected = {0, 0, 0, 0, 0, 25, 0, 0, 0, 12, 0};
    EXPECT_EQ(changed, expected);
}

}  // namespace
