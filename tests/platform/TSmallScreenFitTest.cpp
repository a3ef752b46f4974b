#include "TSmallScreenFit.h"
#include <gtest/gtest.h>

namespace {

constexpr TScreen kLeast{427, 583};
constexpr TRect kFrames{5, 67, 422, 578};
constexpr TRect kTitle{-37, 0, 463, 150};

struct FitCase {
    const char* name;
    TScreen physical;
    TScreen logical;
    TScaleView view;
};

const FitCase kFits[] = {
    {"a phone upright in a tab, 390 x 664 at 3", {1170, 1992}, {427, 726}, {{0, 0, 427, 726}, 1170, 427}},
    {"a phone sideways in a tab, 844 x 340 at 3", {2532, 1020}, {1293, 759}, {{0, 150, 1293, 671}, 1020, 521}},
    {"412 x 915 at 2.625", {1081, 2401}, {427, 948}, {{0, 0, 427, 948}, 1081, 427}},
    {"a whole scale that already fills the width", {900, 1600}, {450, 800}, {{0, 0, 450, 800}, 2, 1}},
    {"the same unscaled", {450, 800}, {450, 800}, {{0, 0, 450, 800}, 1, 1}},
    // Too short for the width to hold both: the board spans it with no title.
    {"upright but short", {600, 800}, {427, 855}, {{0, 150, 427, 719}, 600, 427}},
    {"a tablet upright", {1536, 2048}, {427, 855}, {{0, 150, 427, 719}, 1536, 427}},
    {"a small laptop's short window", {1024, 600}, {889, 759}, {{0, 150, 889, 671}, 600, 521}},
};

TEST(SmallScreenFitTest, TheBoardIsAsLargeAsTheScreenAllows)
{
    for (const FitCase& c : kFits) {
        const TSmallScreenFit fit = TSmallScreenFit::For(c.physical, kLeast, kFrames, kTitle);
        EXPECT_EQ(fit.Logical.Width, c.logical.Width) << c.name;
        EXPECT_EQ(fit.Logical.Height, c.logical.Height) << c.name;
        EXPECT_EQ(fit.View, c.view) << c.name;
        // The form always has its room, the view lies on the logical screen
        // and, shown at its ratio, covers the physical screen.
        EXPECT_GE(fit.Logical.Width, kLeast.Width) << c.name;
        EXPECT_GE(fit.Logical.Height, kLeast.Height) << c.name;
        const TRect& s = fit.View.Source;
        EXPECT_TRUE(s.Left >= 0 && s.Top >= 0 && s.Right <= fit.Logical.Width && s.Bottom <= fit.Logical.Height)
            << c.name;
        EXPECT_GE(int64_t(s.Width()) * fit.View.Num / fit.View.Den, c.physical.Width - fit.View.Num / fit.View.Den)
            << c.name;
        EXPECT_LE(int64_t(s.Width()) * fit.View.Num / fit.View.Den, c.physical.Width) << c.name;
        // Nine tenths of the width upright, of the height sideways.
        const bool upright = c.physical.Height >= c.physical.Width;
        const int64_t framed = upright ? int64_t(kFrames.Width()) * fit.View.Num / fit.View.Den
                                       : int64_t(kFrames.Height()) * fit.View.Num / fit.View.Den;
        const int64_t across = upright ? c.physical.Width : c.physical.Height;
        EXPECT_GE(framed * 10, across * 9) << c.name;
    }
}

// Over every size of screen a phone or a small window has, the view holds
// the frames, which span nine tenths of the screen's width or height, and
// the title shows whole or not at all. The form centres its board and
// title on the logical screen, the title at the top.
TEST(SmallScreenFitTest, TheTitleShowsWholeOrNotAtAll)
{
    for (int32_t w = 300; w <= 2600; w += 7) {
        for (int32_t h = 300; h <= 2600; h += 11) {
            const TSmallScreenFit fit = TSmallScreenFit::For({w, h}, kLeast, kFrames, kTitle);
            const int32_t across = fit.Logical.Width / 2 - kLeast.Width / 2;
            const TRect frames = kFrames.Offset(across, fit.Logical.Height / 2 - kLeast.Height / 2);
            const TRect title = kTitle.Offset(across, 0);
            const TRect& s = fit.View.Source;
            ASSERT_EQ(s.Intersect(frames), frames) << w << " x " << h;
            ASSERT_TRUE(s.Top <= title.Top || s.Top >= title.Bottom) << w << " x " << h << ": from row " << s.Top;
            const int64_t num = fit.View.Num, den = fit.View.Den;
            ASSERT_TRUE(frames.Width() * num * 10 >= int64_t(w) * 9 * den ||
                        frames.Height() * num * 10 >= int64_t(h) * 9 * den)
                << w << " x " << h;
        }
    }
}

// A screen with no size shows nothing and divides by nothing.
TEST(SmallScreenFitTest, NoScreenIsShownAsItIs)
{
    const TSmallScreenFit fit = TSmallScreenFit::For({0, 0}, kLeast, kFrames, kTitle);
    EXPECT_EQ(fit.Logical.Width, 0);
    EXPECT_EQ(fit.View.Num, 1);
    EXPECT_EQ(fit.View.Den, 1);
}

}  // namespace
