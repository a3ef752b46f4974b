#include "ScopedMainWindow.h"
#include "TBitmap.h"
#include "TImage.h"
#include "TRect.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

bool Inside(const TRect& r, int32_t x, int32_t y) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; }

// The window's background at every pixel that no control covers: copies of
// the 275 x 75 sheet from the top-left corner on, each of whose three rows is
// the first tile set's row, whichever set the bricks use.
struct WallCase {
    TScreen screen;
    int32_t tileSet;
};

class WallPaintTest : public ::testing::TestWithParam<WallCase> {};

TEST_P(WallPaintTest, EveryRowOfEachCopyIsTheFirstTileSet)
{
    ScopedMainWindow window(GetParam().screen);
    TFormMain& form = window.Form();
    form.TileSet = GetParam().tileSet;
    const TBitmap& sheet = form.Image->Picture();
    ASSERT_EQ(sheet.Width(), 275);
    ASSERT_EQ(sheet.Height(), 75);
    // The other sets differ from the first, or this test could not fail.
    ASSERT_NE(sheet.Pixel(12, 37), sheet.Pixel(12, 12));
    form.PaintAll();
    const std::vector<TRect> covered = {form.MainImage->BoundsRect(), form.ShapeFade->BoundsRect(),
                                        form.ShapeMain->BoundsRect(), form.Board->BoundsRect()};
    const TBitmap& surface = form.Surface();
    int64_t checked = 0;
    for (int32_t y = 0; y < form.Height; ++y)
        for (int32_t x = 0; x < form.Width; ++x) {
            bool hidden = false;
            for (const TRect& r : covered)
                hidden = hidden || Inside(r, x, y);
            if (hidden)
                continue;
            ASSERT_EQ(surface.Pixel(x, y), sheet.Pixel(x % 275, y % 75 % 25)) << "at " << x << "," << y;
            ++checked;
        }
    EXPECT_GT(checked, int64_t(form.Width) * form.Height / 3);
}

INSTANTIATE_TEST_SUITE_P(Screens, WallPaintTest,
                         ::testing::Values(WallCase{{1024, 768}, 0}, WallCase{{1024, 768}, 1},
                                           WallCase{{1024, 768}, 2}, WallCase{{800, 600}, 2},
                                           WallCase{{1920, 1080}, 1}),
                         [](const auto& info) {
                             const WallCase& c = info.param;
                             return std::to_string(c.screen.Width) + "x" + std::to_string(c.screen.Height) + "Set" +
                                    std::to_string(c.tileSet + 1);
                         });

}  // namespace
