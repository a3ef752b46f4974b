#include "BmpFile.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>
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

// Away from the stud and its shadow the face of a studded brick is flat and
// exactly the column's colour, corners included, so neighbouring bricks merge.
TEST_F(TileSheet, FlatPartOfEveryStuddedTileHasItsColumnColour)
{
    ASSERT_EQ(Sheet().Pixels.size(), 275u * 75u);
    for (int set = 0; set < 2; ++set)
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
    for (int set = 0; set < 2; ++set)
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

// The first set is the round stud the game has always had.
TEST_F(TileSheet, SetZeroIsUnchanged)
{
    ASSERT_EQ(Sheet().Pixels.size(), 275u * 75u);
    uint64_t hash = 0xcbf29ce484222325;
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < 275; ++x) {
            hash ^= Sheet().Rgb(x, y);
            hash *= 0x100000001b3;
        }
    EXPECT_EQ(hash, 0x2e2533b1a3a63e23u);
}

// The second set's studs are hollow: the middle of the stud lies in shade
// where the first set's stud top is lit, and on a black brick its inner wall
// catches the light at the lower right.
TEST_F(TileSheet, SetOneHasHollowStuds)
{
    ASSERT_EQ(Sheet().Pixels.size(), 275u * 75u);
    for (int kind = 0; kind < 11; ++kind) {
        const int left = kind * kTile;
        const uint32_t face = kFaces[std::size_t(kind)];
        const int solid = Luma(Sheet().Rgb(left + 12, 11));
        const int hollow = Luma(Sheet().Rgb(left + 12, kTile + 11));
        if (kind != 10) {
            EXPECT_LT(hollow + 10, solid) << "kind " << kind;
            EXPECT_LT(hollow + 10, Luma(face)) << "kind " << kind;
        } else {
            EXPECT_GT(Luma(Sheet().Rgb(left + 15, kTile + 14)), Luma(Sheet().Rgb(left + 15, 14)) + 40);
        }
    }
}

// The third set's bricks have a bevelled edge, lit on the top and left and
// dark on the bottom and right, and inside it a face of the column's colour
// around the kind's sign.
TEST_F(TileSheet, SetTwoHasBevelledBricks)
{
    ASSERT_EQ(Sheet().Pixels.size(), 275u * 75u);
    for (int kind = 0; kind < 11; ++kind) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        const int left = kind * kTile;
        const int top = 2 * kTile;
        const uint32_t face = kFaces[std::size_t(kind)];
        // The lit edge comes a good part of the way from the face toward white.
        const int lit = Luma(face) + (255 - Luma(face)) / 4;
        for (int i = 3; i < 22; ++i) {
            if (kind != 3) {
                EXPECT_GT(Luma(Sheet().Rgb(left + i, top)), lit) << i;
                EXPECT_GT(Luma(Sheet().Rgb(left, top + i)), lit) << i;
            }
            EXPECT_LT(Luma(Sheet().Rgb(left + i, top + 24)), Luma(face)) << i;
            EXPECT_LT(Luma(Sheet().Rgb(left + 24, top + i)), Luma(face)) << i;
            for (int j : {3, 4}) {
                EXPECT_EQ(Sheet().Rgb(left + i, top + j), face) << i << "," << j;
                EXPECT_EQ(Sheet().Rgb(left + j, top + i), face) << j << "," << i;
            }
        }
    }
    // The white brick's sign is a round stud, shaded below right.
    const int white = 3 * kTile;
    EXPECT_GT(Luma(Sheet().Rgb(white + 9, 50 + 9)), Luma(Sheet().Rgb(white + 16, 50 + 16)) + 15);
    EXPECT_LT(Luma(Sheet().Rgb(white + 17, 50 + 18)) * 10, Luma(kFaces[3]) * 9);
}

// A player sees at a glance which set is on: every brick differs between
// any two sets in many pixels, and clearly in a good part of them.
TEST_F(TileSheet, EveryTwoSetsLookDifferentForEveryKind)
{
    ASSERT_EQ(Sheet().Pixels.size(), 275u * 75u);
    for (int kind = 0; kind < 11; ++kind)
        for (auto [a, b] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}}) {
            int changed = 0, clearly = 0;
            for (int y = 0; y < kTile; ++y)
                for (int x = 0; x < kTile; ++x) {
                    const int d = ChannelDistance(Sheet().Rgb(kind * kTile + x, a * kTile + y),
                                                  Sheet().Rgb(kind * kTile + x, b * kTile + y));
                    changed += d > 0;
                    clearly += d >= 24;
                }
            EXPECT_GE(changed, 60) << "kind " << kind << ", sets " << a << " and " << b;
            EXPECT_GE(clearly, 15) << "kind " << kind << ", sets " << a << " and " << b;
        }
}

// In the third set each kind has a sign of its own, so the kinds can be
// told apart without their colours: the pixels that stand out from the face
// form a different figure on every brick.
TEST_F(TileSheet, SetTwoGivesEveryKindItsOwnSign)
{
    ASSERT_EQ(Sheet().Pixels.size(), 275u * 75u);
    std::array<std::array<bool, 19 * 19>, 11> signs{};
    for (int kind = 0; kind < 11; ++kind) {
        int size = 0;
        for (int y = 3; y < 22; ++y)
            for (int x = 3; x < 22; ++x) {
                const bool mark = ChannelDistance(Sheet().Rgb(kind * kTile + x, 2 * kTile + y),
                                                  kFaces[std::size_t(kind)]) > 10;
                signs[std::size_t(kind)][std::size_t((y - 3) * 19 + x - 3)] = mark;
                size += mark;
            }
        EXPECT_GE(size, 60) << "kind " << kind;
    }
    for (int a = 0; a < 11; ++a)
        for (int b = a + 1; b < 11; ++b) {
            int unlike = 0;
            for (std::size_t i = 0; i < signs[0].size(); ++i)
                unlike += signs[std::size_t(a)][i] != signs[std::size_t(b)][i];
            EXPECT_GE(unlike, 12) << "kinds " << a << " and " << b;
        }
}

}  // namespace
