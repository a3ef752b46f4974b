/*
 * Draws single bricks on small bitmaps and compares the pixels, both for the tile copied from the
 * sheet and for the flat grey shade. The targets are first filled with kMarker, so a pixel written
 * outside the 25 by 25 square shows up.
 */
#include "BoardFixture.h"
#include "TBitmap.h"
#include "TBrick.h"

namespace {

using BrickTest = BoardFixture;

constexpr TPixel kMarker = MakePixel(1, 2, 3);

}  // namespace

// The three sets look different, so a brick drawn from the wrong row of the
// sheet cannot pass for the right one.
TEST_F(BrickTest, DrawCopiesTheTileOfItsKindAndTheTileSet)
{
    const TBitmap& sheet = form_->Image->Picture();
    TBrick brick(nullptr, {0, 0}, 10, 25, 25);
    for (int32_t set = 0; set < 3; ++set) {
        SCOPED_TRACE(testing::Message() << "tile set " << set);
        form_->TileSet = set;
        // Both rectangles share their top left corner, and the second is a single pixel: only the
        // corner places the tile, which is drawn whole either way.
        for (const TRect& rect : {TRect{25, 475, 51, 501}, TRect{25, 475, 26, 476}}) {
            TBitmap target(100, 520);
            target.Canvas().FillPixels({0, 0, 100, 520}, kMarker);
            brick.Draw(target.Canvas(), rect);
            int32_t unlikeOtherSets = 0;
            for (int32_t y = 0; y < 25; ++y)
                for (int32_t x = 0; x < 25; ++x) {
                    // Kind 10 starts at column 10 * 25 = 250 of the sheet, and each tile set is a
                    // row of tiles 25 pixels high.
                    ASSERT_EQ(target.Pixel(25 + x, 475 + y), sheet.Pixel(250 + x, 25 * set + y)) << x << "," << y;
                    // Counts the pixels that differ from both other sets; the remainder wraps, so
                    // set 2 is held against sets 0 and 1.
                    unlikeOtherSets += target.Pixel(25 + x, 475 + y) != sheet.Pixel(250 + x, 25 * ((set + 1) % 3) + y) &&
                                       target.Pixel(25 + x, 475 + y) != sheet.Pixel(250 + x, 25 * ((set + 2) % 3) + y);
                }
            EXPECT_GE(unlikeOtherSets, 20);
            EXPECT_EQ(target.Pixel(24, 475), kMarker);
            EXPECT_EQ(target.Pixel(50, 475), kMarker);
            EXPECT_EQ(target.Pixel(25, 474), kMarker);
            EXPECT_EQ(target.Pixel(25, 500), kMarker);
        }
    }
}

TEST_F(BrickTest, ShadeGreyFollowsTheDepthInEightBits)
{
    const struct {
        int32_t depth;
        // The grey is 105 - 2 * depth kept in eight bits: depth 52 gives 1, and depth 53 gives -1,
        // which wraps to 255.
        uint8_t grey;
    } cases[] = {{0, 105}, {1, 103}, {5, 95}, {9, 87}, {10, 85}, {52, 1}, {53, 255}};
    TBrick brick(nullptr, {0, 0}, 3, 25, 25);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        TBitmap target(40, 40);
        target.Canvas().FillPixels({0, 0, 40, 40}, kMarker);
        target.Canvas().Pen.Style = psClear;
        brick.DrawShade(target.Canvas(), {5, 5, 31, 31}, c.depth);
        EXPECT_EQ(target.Canvas().Brush.Color, RGB(c.grey, c.grey, c.grey));
        EXPECT_EQ(target.Canvas().Pen.Style, psClear);
        EXPECT_EQ(target.Pixel(5, 5), MakePixel(c.grey, c.grey, c.grey));
        EXPECT_EQ(target.Pixel(29, 29), MakePixel(c.grey, c.grey, c.grey));
        // The rectangle ends at 31, but the shade covers only pixels 5 to 29.
        EXPECT_EQ(target.Pixel(30, 29), kMarker);
        EXPECT_EQ(target.Pixel(29, 30), kMarker);
        EXPECT_EQ(target.Pixel(4, 5), kMarker);
    }
}
