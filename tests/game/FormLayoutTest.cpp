#include "KeyCodes.h"
#include "TBoard.h"
#include "TFormMain.h"
#include "TScorePlate.h"
#include "TScreen.h"
#include "TSmallScreenFit.h"
#include "TTouchGestures.h"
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

// A small screen's view is chosen round the frames where the form puts them.
TEST_F(FormLayoutTest, TheMinimumFramesAreTheBlackFrameOnTheMinimumScreen)
{
    const auto form = LaidOut(TFormMain::MinimumScreen);
    const TFrameShape& main = *form->ShapeMain;
    EXPECT_EQ(TFormMain::MinimumFrames, Bounds(main.Left, main.Top, main.Width, main.Height));
    EXPECT_EQ(TFormMain::MinimumFrames, (TRect{form->Board->Left - 5, form->Board->Top - 5,
                                               form->Board->Left + form->Board->Width + 5,
                                               form->Board->Top + form->Board->Height + 5}));
}

// A phone's view, worked out from the least screen, holds the board in both
// frames, and the title and the table of best games whole or not at all,
// where the form lays itself out on the view's logical screen.
TEST_F(FormLayoutTest, APhonesViewCutsNeitherTheFramesNorTheTitleNorTheTable)
{
    {
        const auto least = LaidOut(TFormMain::MinimumScreen);
        EXPECT_EQ(least->MainImage->BoundsRect(), TFormMain::MinimumTitle);
    }
    const TScreen phones[] = {{1170, 1992}, {2532, 1020}, {2250, 1107}, {1081, 2401}, {600, 800},
                              {1536, 2048}, {1600, 1980}, {1024, 600},  {1000, 1050}, {2400, 700}};
    for (const TScreen physical : phones) {
        const TSmallScreenFit fit = TSmallScreenFit::For(physical, TFormMain::MinimumScreen, TFormMain::MinimumFrames,
                                                         TFormMain::MinimumTitle);
        const auto form = LaidOut(fit.Logical);
        const TRect& view = fit.View.Source;
        const TRect frames{form->ShapeMain->Left, form->ShapeMain->Top, form->ShapeFade->Left + form->ShapeFade->Width,
                           form->ShapeFade->Top + form->ShapeFade->Height};
        EXPECT_EQ(view.Intersect(frames), frames) << physical.Width << " x " << physical.Height;
        const TRect title = form->MainImage->BoundsRect();
        EXPECT_TRUE(view.Top <= title.Top || view.Top >= title.Bottom)
            << physical.Width << " x " << physical.Height << ": the view from row " << view.Top;
        if (form->ScorePlate->Placed) {
            const TRect plate = form->ScorePlate->BoundsRect();
            EXPECT_TRUE(view.Intersect(plate) == plate || view.Intersect(plate).IsEmpty())
                << physical.Width << " x " << physical.Height;
        }
    }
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

// The panel's "Pause" and "Quit" look like buttons: a tap on each does what
// P and Esc do, and they lie over their words in the panel's picture.
TEST_F(FormLayoutTest, TapsOnPauseAndQuitPauseAndEndTheGame)
{
    const auto form = LaidOut({1024, 768});
    form->DoShow();
    const TBoard& board = *form->Board;
    auto tap = [&form](const TRect& r) {
        TTouchGestures gestures;
        const TPoint at{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
        gestures.Down(1, at, form->TouchLayout());
        const std::vector<uint16_t> keys = gestures.Up(1, at);
        for (uint16_t key : keys)
            form->KeyDown(key, 0);
        return keys;
    };
    TTouchLayout layout = form->TouchLayout();
    // The words "Pause" and "Quit" where the panel's picture has them.
    const TRect pauseWord = TRect{269, 430, 323, 444}.Offset(board.Left, board.Top);
    const TRect quitWord = TRect{352, 429, 392, 447}.Offset(board.Left, board.Top);
    EXPECT_EQ(layout.Pause.Intersect(pauseWord), pauseWord);
    EXPECT_EQ(layout.Quit.Intersect(quitWord), quitWord);
    EXPECT_TRUE(layout.Pause.Intersect(layout.Quit).IsEmpty());
    EXPECT_TRUE(layout.Pause.Intersect(layout.Well).IsEmpty());
    EXPECT_LE(layout.Quit.Right, board.Left + board.Width);

    form->KeyDown(vkReturn, 0);
    ASSERT_FALSE(board.MsgVisible);
    EXPECT_EQ(tap(layout.Pause), std::vector<uint16_t>{vkP});
    EXPECT_TRUE(board.MsgVisible);
    EXPECT_EQ(board.Msg->Text, " Paused");
    form->KeyDown(vkReturn, 0);
    ASSERT_FALSE(board.MsgVisible);
    EXPECT_EQ(tap(layout.Quit), std::vector<uint16_t>{vkEscape});
    EXPECT_TRUE(board.MsgVisible);
    EXPECT_EQ(board.Msg->Text, "Game Over");
}

}  // namespace
