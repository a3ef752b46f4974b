/*
 * Paints frame and image controls onto a form without a window and compares the form's own pixels
 * with the expected ones, then checks that TObjectList frees what it owns exactly once. The
 * painting tests set up a control, give it the form as parent, call PaintAll and read Surface().
 */
#include "TForm.h"
#include "TFrameShape.h"
#include "TImage.h"
#include "TObjectList.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>

namespace {

// What a form's pixels hold where no control has painted.
constexpr TPixel kControlSilver = ColorToPixel(clSilver);

TEST(FrameShapeTest, AWidePenLiesOnTheOuterPixelsOfTheBoundsAndNothingInside)
{
    // The main window's frames: a 5-pixel outline around a 407 x 501 board.
    TForm form;
    form.Width = 440;
    form.Height = 540;
    TFrameShape frame(&form);
    frame.Pen.Width = 5;
    frame.Pen.Color = TColor(5460819);
    frame.Brush.Style = bsClear;
    // 407 + 2 * 5 = 417 and 501 + 2 * 5 = 511, so the outline surrounds the board without covering
    // it.
    frame.SetBounds(10, 12, 417, 511);
    frame.SetParent(&form);
    form.PaintAll();

    // 5460819 is 0x535353, three equal bytes of 83, so the order of the colour channels cannot
    // matter.
    const TPixel grey = MakePixel(83, 83, 83);
    const TBitmap& s = form.Surface();
    int wrong = 0;
    for (int32_t y = 0; y < form.Height; ++y)
        for (int32_t x = 0; x < form.Width; ++x) {
            const bool inside = x >= 10 && x < 10 + 417 && y >= 12 && y < 12 + 511;
            // Distance to the nearest side, 0 on the outermost pixels. Along the middle row x = 14
            // gives 4 and is grey, while x = 15 gives 5 and keeps the background.
            const int32_t edge = std::min({x - 10, 10 + 416 - x, y - 12, 12 + 510 - y});
            const TPixel want = inside && edge < 5 ? grey : kControlSilver;
            // Every wrong pixel is counted but only the first five are reported, which keeps a
            // badly drawn frame from flooding the output.
            if (s.Pixel(x, y) != want && ++wrong <= 5)
                ADD_FAILURE() << "(" << x << "," << y << ") is " << std::hex << s.Pixel(x, y);
        }
    EXPECT_EQ(wrong, 0);
}

// A 4 x 3 picture whose bottom-left colour, blue, is the transparent one.
void FillPicture(TBitmap& p)
{
    // Blue falls where x + y is even: at the bottom left (0, 2), but also at (0, 0), so
    // transparency can be checked away from the corner that defines it.
    const TPixel blue = 0x0000FF, red = 0xFF0000;
    p.SetSize(4, 3);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 4; ++x)
            p.SetPixel(x, y, (x + y) % 2 ? red : blue);
}

TEST(ImageTest, AutoSizeTakesThePictureSize)
{
    TImage image(nullptr);
    image.AutoSize = true;
    FillPicture(image.Picture());
    image.PictureChanged();
    EXPECT_EQ(image.Width, 4);
    EXPECT_EQ(image.Height, 3);

    // Without AutoSize the bounds that were set stay, whatever the picture's size.
    TImage fixed(nullptr);
    fixed.SetBounds(0, 0, 9, 9);
    FillPicture(fixed.Picture());
    fixed.PictureChanged();
    EXPECT_EQ(fixed.Width, 9);
}

TEST(ImageTest, TransparentLeavesOutTheBottomLeftColour)
{
    for (const bool transparent : {false, true}) {
        SCOPED_TRACE(transparent);
        TForm form;
        form.Width = 8;
        form.Height = 6;
        TImage image(&form);
        image.AutoSize = true;
        image.Transparent = transparent;
        FillPicture(image.Picture());
        image.PictureChanged();
        // Moves the picture but keeps the 4 x 3 size AutoSize gave it. It then covers x 2 to 5 and
        // y 1 to 3, so form pixel (5, 3) is picture pixel (3, 2), which is red.
        image.SetBounds(2, 1, image.Width, image.Height);
        image.SetParent(&form);
        form.PaintAll();
        const TBitmap& s = form.Surface();
        EXPECT_EQ(s.Pixel(2, 3), transparent ? kControlSilver : 0x0000FFu);  // the bottom-left pixel itself
        EXPECT_EQ(s.Pixel(2, 1), transparent ? kControlSilver : 0x0000FFu);
        EXPECT_EQ(s.Pixel(3, 1), 0xFF0000u);
        EXPECT_EQ(s.Pixel(5, 3), 0xFF0000u);
        EXPECT_EQ(s.Pixel(6, 1), kControlSilver);  // right of the picture
    }
}

// Counts destructions through a reference, so the counter must outlive every object that holds it.
struct Counted {
    explicit Counted(int& freed) : freed_(freed) {}
    ~Counted() { ++freed_; }
    int& freed_;
};

TEST(ObjectListTest, FreesWhatIsRemovedClearedOrLeftInIt)
{
    int freed = 0;
    {
        TObjectList<Counted> list;
        Counted* a = list.Add(std::make_unique<Counted>(freed));
        list.Add(std::make_unique<Counted>(freed));
        Counted* c = list.Add(std::make_unique<Counted>(freed));
        list.Add(std::make_unique<Counted>(freed));
        list.Add(std::make_unique<Counted>(freed));

        list.Delete(0);
        EXPECT_EQ(freed, 1);
        EXPECT_EQ(list.Count(), 4);
        EXPECT_TRUE(list.Remove(c));
        EXPECT_EQ(freed, 2);
        EXPECT_FALSE(list.Remove(a));  // already gone: nothing is freed twice
        EXPECT_EQ(freed, 2);
        EXPECT_EQ(list.Count(), 3);

        // Lives on the stack and never belongs to the list, so its own destructor adds one to the
        // count when the block ends.
        Counted outsider(freed);
        EXPECT_FALSE(list.Remove(&outsider));
        EXPECT_EQ(freed, 2);
        list.Delete(list.Count() - 1);
        EXPECT_EQ(freed, 3);
    }
    EXPECT_EQ(freed, 3 + 1 + 2);  // the outsider and the two left in the list
}

TEST(ObjectListTest, ClearFreesEverything)
{
    int freed = 0;
    TObjectList<Counted> list;
    for (int i = 0; i < 3; ++i)
        list.Add(std::make_unique<Counted>(freed));
    // The list is still alive at the checks below, so the three frees come from Clear and not from
    // its destructor.
    list.Clear();
    EXPECT_EQ(freed, 3);
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace
