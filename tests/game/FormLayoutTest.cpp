#include "KeyCodes.h"
#include "TBoard.h"
#include "TFormMain.h"
#include "TScreen.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// The main window laid out on a screen of the given size.
std::unique_ptr<TFormMain> LaidOut(TScreen screen)
{
    Screen = screen;
    auto form = std::make_unique<TFormMain>();
    FormMain = form.get();
    form->DoCreate();
    return form;
}

class FormLayoutTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        FormMain = nullptr;
        Screen = {};
    }
};

TEST_F(FormLayoutTest, ShowsItselfAsABorderlessFullScreenWindowOfTheScreensSize)
{
    const auto form = LaidOut({1920, 1080});
    EXPECT_EQ(form->BorderStyle, bsNone);
    EXPECT_EQ(form->WindowState, wsMaximized);
    EXPECT_EQ(form->Width, 1920);
    EXPECT_EQ(form->Height, 1080);
    EXPECT_EQ(form->Board->Left, 757);
    EXPECT_EQ(form->Board->Top, 321);
    EXPECT_EQ(form->MainImage->Left, 710);
}

// The least screen keeps both frames whole; a pixel less on either side cuts one.
TEST_F(FormLayoutTest, TheMinimumScreenJustHoldsBothFrames)
{
    auto fits = [](TScreen screen) {
        const auto form = LaidOut(screen);
        const TFrameShape& main = *form->ShapeMain;
        const TFrameShape& fade = *form->ShapeFade;
        return main.Left >= 0 && main.Top >= 0 && fade.Left + fade.Width <= screen.Width &&
               fade.Top + fade.Height <= screen.Height;
    };
    const TScreen least = TFormMain::MinimumScreen;
    EXPECT_TRUE(fits(least));
    EXPECT_FALSE(fits({least.Width - 1, least.Height}));
    EXPECT_FALSE(fits({least.Width, least.Height - 1}));
}

// Touches find the well and the plate where they are painted: the plate's
// rectangle holds the plate's own pixels, and it is gone once the game runs.
TEST_F(FormLayoutTest, TheTouchLayoutIsWhereTheWellAndThePlateArePainted)
{
    const auto form = LaidOut({1024, 768});
    form->DoShow();
    form->PaintAll();
    TTouchLayout layout = form->TouchLayout();
    EXPECT_EQ(layout.Well, (TRect{309, 165, 560, 666}));
    EXPECT_EQ(layout.Cell, 25);
    const TBitmap& plate = *form->Board->Msg->Bitmap;
    ASSERT_EQ(layout.Plate, Bounds(319, 325, plate.Width(), plate.Height()));
    for (int32_t y = 0; y < plate.Height(); ++y)
        for (int32_t x = 0; x < plate.Width(); ++x)
            ASSERT_EQ(form->Surface().ScanLine(layout.Plate.Top + y)[layout.Plate.Left + x], plate.ScanLine(y)[x])
                << "at " << x << ", " << y;
    form->KeyDown(vkReturn, 0);
    layout = form->TouchLayout();
    EXPECT_TRUE(layout.Plate.IsEmpty());
    EXPECT_EQ(layout.Well, (TRect{309, 165, 560, 666}));
}

}  // namespace
