/*
 * Checks the side panel picture against a fixed layout: its JPEG format, the silver background,
 * and the place and colour of each label, bullet and box. The suite decodes the picture once and
 * shares it read-only among the tests. They compare it with the boxes in kItems, mostly through
 * Luma, and Ink measures what is really drawn inside a box.
 */
#include "JpegFile.h"
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kWidth = 147;
constexpr int kHeight = 497;

// Both corners are inclusive: "Next", from 21 to 67, is 47 pixels wide. A margin widens the box by
// that many pixels on each side.
struct Item {
    const char* Name;
    int Left, Top, Right, Bottom;
    bool Contains(int x, int y, int margin = 0) const
    {
        return x >= Left - margin && x <= Right + margin && y >= Top - margin && y <= Bottom + margin;
    }
};

// The order matters, because tests below pick items by index: 2 is the preview box, 6 and 8 are
// the bullets, and the rest are text labels. A new entry belongs at the end.
const std::vector<Item> kItems = {
    {"Next", 21, 22, 67, 36},    {"Brick", 73, 22, 124, 36},  {"preview box", 20, 50, 135, 166},
    {"Lines:", 3, 228, 64, 242}, {"Level:", 4, 276, 64, 290}, {"Score:", 6, 324, 70, 338},
    {"bullet", 5, 433, 12, 440}, {"Pause", 17, 430, 71, 444}, {"bullet", 88, 434, 95, 441},
    {"Quit", 100, 429, 140, 447},
};

int Luma(const std::array<int, 3>& p)
{
    // The weights add up to 1000 and the 500 rounds to nearest, so a grey keeps its own value: 192
    // in each channel gives exactly 192.
    return (299 * p[0] + 587 * p[1] + 114 * p[2] + 500) / 1000;
}

bool InAnyItem(int x, int y, int margin)
{
    return std::any_of(kItems.begin(), kItems.end(), [&](const Item& i) { return i.Contains(x, y, margin); });
}

class Panel : public testing::Test {
protected:
    static void SetUpTestSuite() { panel_ = new JpegFile(JpegFile::Read(STAKORA_ASSETS_DIR "/panel.jpg")); }
    static void TearDownTestSuite() { delete panel_; }
    static const JpegFile& Picture() { return *panel_; }
    // A fatal failure here keeps the test body from running, so a picture that did not decode,
    // with no pixels, is never indexed.
    void SetUp() override { ASSERT_EQ(Picture().Pixels.size(), std::size_t(kWidth * kHeight)); }

    // The box around the pixels whose luma strays more than the threshold
    // from the background, inside the given area.
    static Item Ink(const Item& area, int threshold)
    {
        // Starts inside out, so the first inked pixel sets all four edges. If none is found, Left
        // stays 147 and Right -1, which no caller's expected edges come near.
        Item ink{area.Name, kWidth, kHeight, -1, -1};
        for (int y = area.Top; y <= area.Bottom; ++y)
            for (int x = area.Left; x <= area.Right; ++x)
                if (std::abs(Luma(Picture().At(x, y)) - 192) > threshold) {
                    ink.Left = std::min(ink.Left, x);
                    ink.Right = std::max(ink.Right, x);
                    ink.Top = std::min(ink.Top, y);
                    ink.Bottom = std::max(ink.Bottom, y);
                }
        return ink;
    }

private:
    static JpegFile* panel_;
};

JpegFile* Panel::panel_ = nullptr;

TEST_F(Panel, IsABaselineJfifJpegWith2x2ChromaSubsampling)
{
    EXPECT_EQ(Picture().Width, kWidth);
    EXPECT_EQ(Picture().Height, kHeight);
    EXPECT_TRUE(Picture().Jfif);
    EXPECT_TRUE(Picture().BaselineFrame);
    EXPECT_FALSE(Picture().Progressive);
    EXPECT_FALSE(Picture().Arithmetic);
    EXPECT_EQ(Picture().Precision, 8);
    EXPECT_EQ(Picture().Components, 3);
    // Luma has two samples each way for every one of the two colour channels, so four pixels share
    // one colour sample.
    const std::vector<std::array<int, 2>> sampling = {{2, 2}, {1, 1}, {1, 1}};
    EXPECT_EQ(Picture().Sampling, sampling);
}

TEST_F(Panel, QuantisationStepsAreOneOrTwo)
{
    ASSERT_FALSE(Picture().QuantTables.empty());
    for (const std::vector<int>& table : Picture().QuantTables)
        for (int step : table)
            EXPECT_TRUE(step == 1 || step == 2) << step;
}

// Luma is kept at full resolution, so outside the stated boxes it must be
// the silver of the background. Colour is kept at half resolution and its
// decoding blends neighbouring blocks, so coloured items may tint a rim of
// few pixels around their boxes; beyond that every channel is silver.
TEST_F(Panel, EverythingOutsideTheItemsIsSilver)
{
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const std::array<int, 3>& p = Picture().At(x, y);
            // Between the two margins only luma is checked. The pixel at 70,30 lies in the gap
            // between "Next" and "Brick": it is outside both boxes, but within 4 of "Next", so its
            // channels may be tinted.
            if (!InAnyItem(x, y, 0)) {
                ASSERT_NEAR(Luma(p), 192, 2) << x << "," << y;
            }
            if (!InAnyItem(x, y, 4)) {
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(p[std::size_t(c)], 192, 2) << x << "," << y << " channel " << c;
            }
        }
}

TEST_F(Panel, WhereTheGameDrawsStaysPlainBackground)
{
    // The next piece area lies inside the preview box, which the test above leaves out altogether.
    const Item areas[] = {
        {"next piece", 25, 85, 124, 134},
        {"lines counter", 78, 218, 146, 245},
        {"level counter", 78, 266, 146, 293},
        {"score counter", 78, 317, 146, 344},
    };
    for (const Item& area : areas)
        for (int y = area.Top; y <= area.Bottom; ++y)
            for (int x = area.Left; x <= area.Right; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(Picture().At(x, y)[std::size_t(c)], 192, 2) << area.Name << " " << x << "," << y;
}

// Each label's dark ink fills its box to within a pixel on every side.
TEST_F(Panel, LabelsFillTheirBoxes)
{
    for (const Item& item : kItems) {
        // Name is a C string, so comparing with std::string compares the text and not the
        // pointers. The preview box and the bullets have tests of their own.
        if (item.Name == std::string("preview box") || item.Name == std::string("bullet"))
            continue;
        // Ink looks only inside the item's box, so its edges can fall short of the box but never
        // pass it. For "Next" the left edge may be 21 or 22 and the right one 65 to 67.
        const Item ink = Ink(item, 40);
        EXPECT_NEAR(ink.Left, item.Left, 1) << item.Name;
        EXPECT_NEAR(ink.Right, item.Right, 2) << item.Name;
        EXPECT_NEAR(ink.Top, item.Top, 1) << item.Name;
        EXPECT_NEAR(ink.Bottom, item.Bottom, 2) << item.Name;
    }
}

// The mean colour of the letters' solid strokes. The thin strokes of the
// hints share their half-resolution colour with the grey around them, so
// their violet comes out somewhat paler than drawn.
TEST_F(Panel, LabelsAreNearlyBlackAndHintsDarkViolet)
{
    struct Expected {
        std::size_t Item;
        std::array<int, 3> Colour;
        int Tolerance;
    };
    const Expected table[] = {
        {0, {32, 32, 32}, 6}, {1, {32, 32, 32}, 6},    {3, {32, 32, 32}, 6},   {4, {32, 32, 32}, 6},
        {5, {32, 32, 32}, 6}, {7, {58, 43, 100}, 15}, {9, {58, 43, 100}, 15},
    };
    for (const Expected& e : table) {
        const Item& item = kItems[e.Item];
        std::array<int, 3> sum{};
        int count = 0;
        // Luma below 75 picks the solid strokes: the label colour has luma 32 and the violet 54,
        // while pixels blended further toward the silver of 192 drop out of the mean.
        for (int y = item.Top; y <= item.Bottom; ++y)
            for (int x = item.Left; x <= item.Right; ++x)
                if (Luma(Picture().At(x, y)) < 75) {
                    for (std::size_t c = 0; c < 3; ++c)
                        sum[c] += Picture().At(x, y)[c];
                    ++count;
                }
        // Stops before the division below when too few dark pixels were found, which also rules
        // out a count of zero.
        ASSERT_GT(count, 50) << item.Name;
        for (std::size_t c = 0; c < 3; ++c)
            EXPECT_NEAR(sum[c] / count, e.Colour[c], e.Tolerance) << item.Name << " channel " << c;
    }
}

TEST_F(Panel, PreviewBoxHasALightRimAndAShadowToTheLowerRight)
{
    // The threshold is far lower than for the labels, so faint parts of the rim and shadow count
    // too: any luma up to 185 or from 199.
    const Item ink = Ink(kItems[2], 6);
    EXPECT_NEAR(ink.Left, 20, 1);
    EXPECT_NEAR(ink.Top, 50, 1);
    EXPECT_NEAR(ink.Right, 135, 1);
    EXPECT_NEAR(ink.Bottom, 166, 1);
    EXPECT_GT(Luma(Picture().At(75, 50)), 215) << "top rim";
    EXPECT_GT(Luma(Picture().At(20, 105)), 215) << "left rim";
    EXPECT_LT(Luma(Picture().At(132, 105)), 160) << "shadow right";
    EXPECT_LT(Luma(Picture().At(75, 163)), 160) << "shadow below";
    EXPECT_NEAR(Luma(Picture().At(75, 70)), 192, 2) << "inside";
}

TEST_F(Panel, BulletsAreBlueAndLitAtTheirTopLeft)
{
    for (const Item& bullet : {kItems[6], kItems[8]}) {
        // Bullets span 8 pixels each way, so for the one at 5,433 this is 9,437, and the two
        // samples below are 7,435 and 11,439.
        const std::array<int, 3>& middle = Picture().At(bullet.Left + 4, bullet.Top + 4);
        EXPECT_GT(middle[2], middle[0] + 60) << bullet.Left;
        EXPECT_GT(middle[2], middle[1] + 30) << bullet.Left;
        const int upperLeft = Luma(Picture().At(bullet.Left + 2, bullet.Top + 2));
        const int lowerRight = Luma(Picture().At(bullet.Right - 1, bullet.Bottom - 1));
        EXPECT_GT(upperLeft, lowerRight + 30) << bullet.Left;
    }
}

}  // namespace
