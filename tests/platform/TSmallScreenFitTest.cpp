#include "TSmallScreenFit.h"
#include <gtest/gtest.h>

namespace {

constexpr TScreen kLeast{427, 583};
constexpr TRect kFrames{5, 67, 422, 578};

struct FitCase {
    const char* name;
    TScreen physical;
    TScreen logical;
    TScaleView view;
};

const FitCase kFits[] = {
    {"a phone upright in a tab, 390 x 664 at 3", {1170, 1992}, {427, 726}, {{0, 0, 427, 726}, 1170, 427}},
    {"a phone sideways in a tab, 844 x 340 at 3", {2532, 1020}, {1293, 583}, {{0, 62, 1293, 583}, 1020, 521}},
    {"412 x 915 at 2.625", {1081, 2401}, {427, 948}, {{0, 0, 427, 948}, 1081, 427}},
    {"a whole scale that already fills the width", {900, 1600}, {450, 800}, {{0, 0, 450, 800}, 2, 1}},
    {"the same unscaled", {450, 800}, {450, 800}, {{0, 0, 450, 800}, 1, 1}},
    {"upright but short: the title's top is left out", {600, 800}, {427, 583}, {{0, 14, 427, 583}, 600, 427}},
    {"a tablet upright", {1536, 2048}, {427, 583}, {{0, 14, 427, 583}, 1536, 427}},
    {"a small laptop's short window", {1024, 600}, {889, 583}, {{0, 62, 889, 583}, 600, 521}},
};

TEST(SmallScreenFitTest, TheBoardIsAsLargeAsTheScreenAllows)
{
    for (const FitCase& c : kFits) {
        const TSmallScreenFit fit = TSmallScreenFit::For(c.physical, kLeast, kFrames);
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

// A screen with no size shows nothing and divides by nothing.
TEST(SmallScreenFitTest, NoScreenIsShownAsItIs)
{
    const TSmallScreenFit fit = TSmallScreenFit::For({0, 0}, kLeast, kFrames);
    EXPECT_EQ(fit.Logical.Width, 0);
    EXPECT_EQ(fit.View.Num, 1);
    EXPECT_EQ(fit.View.Den, 1);
}

}  // namespace
