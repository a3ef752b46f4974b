#include "FakeWindowHost.h"
#include "TControl.h"
#include "TForm.h"
#include <gtest/gtest.h>
#include <functional>
#include <utility>
#include <string>
#include <vector>

namespace {

constexpr TPixel kSilver = ColorToPixel(clSilver);
constexpr TPixel kWall = 0x102030;

// Fills its whole rectangle with one colour and notes that it painted.
class Patch : public TControl {
public:
    Patch(TForm* form, std::vector<std::string>& log, std::string name, TPixel colour, TRect bounds)
        : TControl(form), log_(log), name_(std::move(name)), colour_(colour)
    {
        SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        SetParent(form);
    }

    void Paint() override
    {
        log_.push_back(name_);
        Canvas().Brush.Color = PixelToColor(colour_);
        Canvas().FillRect(ClientRect());
    }
    void PictureLost() override { ++Lost; }

    int Lost = 0;

private:
    std::vector<std::string>& log_;
    std::string name_;
    TPixel colour_;
};

// A 40 x 30 form whose OnPaint covers the left half with a wall colour and
// two overlapping patches, the later one in front.
class FormPaintTest : public ::testing::Test {
protected:
    FormPaintTest()
    {
        form.Width = 40;
        form.Height = 30;
        form.OnPaint = [this](TObject*) {
            log.push_back("OnPaint");
            form.Canvas().Brush.Color = PixelToColor(kWall);
            form.Canvas().FillRect({0, 0, 20, 30});
        };
        form.AttachHost(&host);
    }

    TPixel At(int x, int y) { return host.Surface().Pixel(x, y); }

    FakeWindowHost host{40, 30};
    TForm form;
    std::vector<std::string> log;
    Patch back{&form, log, "back", 0xAA0000, {5, 5, 25, 25}};
    Patch front{&form, log, "front", 0x00BB00, {15, 10, 35, 20}};
};

TEST_F(FormPaintTest, PaintsBackgroundThenOnPaintThenControlsBackToFront)
{
    form.PaintAll();
    EXPECT_EQ(log, (std::vector<std::string>{"OnPaint", "back", "front"}));
    EXPECT_EQ(At(39, 0), kSilver);   // only the background colour
    EXPECT_EQ(At(0, 0), kWall);      // OnPaint over the background
    EXPECT_EQ(At(6, 6), 0xAA0000u);  // control over OnPaint
    EXPECT_EQ(At(16, 11), 0x00BB00u);
    EXPECT_EQ(At(24, 19), 0x00BB00u);  // the later control in front
    EXPECT_EQ(At(34, 19), 0x00BB00u);
    EXPECT_EQ(At(35, 19), kSilver);
}

TEST_F(FormPaintTest, AHiddenControlDoesNotPaint)
{
    back.Visible = false;
    form.PaintAll();
    EXPECT_EQ(log, (std::vector<std::string>{"OnPaint", "front"}));
    EXPECT_EQ(At(6, 6), kWall);
    EXPECT_EQ(At(24, 24), kSilver);
}

TEST_F(FormPaintTest, PaintingARegionTouchesNothingOutsideIt)
{
    form.PaintAll();
    host.Surface().Canvas().FillPixels({0, 0, 40, 30}, 0x123456);
    form.PaintRegion({30, 0, 40, 30});
    EXPECT_EQ(At(29, 15), 0x123456u);
    EXPECT_EQ(At(30, 15), 0x00BB00u);
    EXPECT_EQ(At(35, 15), kSilver);
}

TEST_F(FormPaintTest, AnOpaqueControlRepaintsJustItselfAndPresentsItsRectangle)
{
    form.PaintAll();
    log.clear();
    back.Opaque = true;
    back.Repaint();
    EXPECT_EQ(log, (std::vector<std::string>{"back"}));
    ASSERT_EQ(host.Presented.size(), 1u);
    EXPECT_EQ(host.Presented[0], (TRect{5, 5, 25, 25}));
}

TEST_F(FormPaintTest, AnOrdinaryControlRepaintsWhateverLiesInItsRectangle)
{
    form.PaintAll();
    log.clear();
    front.Repaint();
    EXPECT_EQ(log, (std::vector<std::string>{"OnPaint", "back", "front"}));
    EXPECT_EQ(host.Presented, (std::vector<TRect>{{15, 10, 35, 20}}));
}

TEST_F(FormPaintTest, AHiddenControlNeitherRepaintsNorPresents)
{
    front.Visible = false;
    front.Repaint();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(host.Presented.empty());
}

// The window's pixels move when its size changes, while the window stays.
// Whatever paints next, the form or a control on its own, paints into the
// new pixels and never into the ones the window has freed.
TEST_F(FormPaintTest, EveryPaintFollowsTheWindowsPixelsWhenTheyMove)
{
    const struct {
        const char* name;
        std::function<void()> paint;
        int x, y;
        TPixel expected;
    } cases[] = {
        {"an opaque control's repaint", [&] { back.Opaque = true; back.Repaint(); }, 6, 6, 0xAA0000},
        {"an ordinary control's repaint", [&] { front.Repaint(); }, 16, 11, 0x00BB00},
        {"the form's own canvas", [&] { form.Canvas().FillPixels({1, 1, 2, 2}, 0x445566); }, 1, 1, 0x445566},
        {"the form's whole paint", [&] { form.PaintAll(); }, 24, 19, 0x00BB00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        back.Opaque = false;
        form.PaintAll();
        for (const auto& [w, h] : {std::pair{40, 30}, {50, 40}}) {
            host.Resize(w, h);
            c.paint();
            EXPECT_EQ(At(c.x, c.y), c.expected) << w << " x " << h;
        }
    }
}

TEST_F(FormPaintTest, PresentIsCutToTheWindow)
{
    form.Present({-5, 20, 100, 100});
    EXPECT_EQ(host.Presented, (std::vector<TRect>{{0, 20, 40, 30}}));
}

TEST_F(FormPaintTest, TheHostTakesCaptionAndPointer)
{
    TForm other;
    other.Caption = "Stakora";
    other.SetCursor(crNone);
    FakeWindowHost h(4, 4);
    other.AttachHost(&h);
    EXPECT_EQ(h.Caption, "Stakora");
    EXPECT_FALSE(h.CursorVisible);
    other.SetCursor(crDefault);
    EXPECT_TRUE(h.CursorVisible);
    other.Present({0, 0, 4, 4});
    other.Close();
    EXPECT_TRUE(other.Closed());
    // A closed form's window is on its way out and shows nothing more.
    other.Present({0, 0, 4, 4});
    EXPECT_EQ(h.Presented, (std::vector<TRect>{{0, 0, 4, 4}}));
}

// A form let go of its window paints into pixels of its own, never into the
// window's, which may be freed by then; a second window gets the form's paint.
TEST_F(FormPaintTest, AFormLetGoOfItsWindowPaintsIntoItsOwnPixels)
{
    form.PaintAll();
    form.AttachHost(nullptr);
    host.Surface().Canvas().FillPixels({0, 0, 40, 30}, 0x123456);
    form.Color = PixelToColor(0x00FFFF);
    form.PaintAll();
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(At(x, y), 0x123456u) << x << "," << y;
    EXPECT_EQ(form.Surface().Width(), 40);
    EXPECT_EQ(form.Surface().Height(), 30);
    EXPECT_EQ(form.Surface().Pixel(39, 29), 0x00FFFFu);
    EXPECT_EQ(form.Surface().Pixel(0, 0), kWall);

    FakeWindowHost second(40, 30);
    form.AttachHost(&second);
    form.PaintAll();
    EXPECT_EQ(second.Surface().Pixel(39, 29), 0x00FFFFu);
    EXPECT_EQ(At(39, 29), 0x123456u);
}

// A control learns when the window no longer shows what it drew: when the
// form paints over its place, painted again or hidden, and when the window's
// pixels are replaced, even by new ones where the old ones lay.
TEST_F(FormPaintTest, AControlLearnsWhenItsPictureIsLost)
{
    FakeWindowHost other(40, 30);
    const struct {
        const char* what;
        std::function<void()> act;
        int back, front;
    } cases[] = {
        {"a paint of part of the back one", [&] { form.PaintRegion({5, 20, 10, 25}); }, 1, 0},
        {"a paint of both", [&] { form.PaintRegion({14, 12, 16, 14}); }, 1, 1},
        {"a paint beside them", [&] { form.PaintRegion({36, 0, 40, 5}); }, 0, 0},
        {"a paint of a hidden one's place",
         [&] {
             back.Visible = false;
             form.PaintRegion({5, 20, 10, 25});
             back.Visible = true;
         },
         1, 0},
        {"nothing but asking for the surface", [&] { form.Surface(); }, 0, 0},
        {"pixels blanked in place", [&] { host.Blank(); form.Surface(); }, 1, 1},
        {"new pixels", [&] { host.Resize(40, 30); form.Canvas(); }, 1, 1},
        {"new pixels, found by a present", [&] { host.Resize(40, 30); form.Present({0, 0, 1, 1}); }, 1, 1},
        {"another window", [&] { form.AttachHost(&other); }, 1, 1},
        {"no window", [&] { form.AttachHost(nullptr); form.Surface(); }, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form.AttachHost(&host);
        form.Surface();
        back.Lost = front.Lost = 0;
        c.act();
        EXPECT_EQ(back.Lost, c.back);
        EXPECT_EQ(front.Lost, c.front);
        // Told once, a control is not told again until it is lost again.
        form.Surface();
        EXPECT_EQ(back.Lost, c.back);
        EXPECT_EQ(front.Lost, c.front);
    }
    form.AttachHost(&host);
}

}  // namespace
