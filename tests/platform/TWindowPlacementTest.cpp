/*
 * Checks where PlaceWindow and PlaceWindowOn put a form's window. Each case sets up a new form
 * with its border, state, size or remembered bounds, asks for a placement and compares the client
 * rectangle, in some tests the flags as well. PlaceWindow takes a screen size and PlaceWindowOn a
 * monitor's rectangle, which need not start at zero. The tables together fix the order of choice:
 * full screen first, then usable remembered bounds, then the middle of the screen.
 */
#include "TForm.h"
#include "TWindowPlacement.h"
#include <gtest/gtest.h>
#include <string>

namespace {

struct PlacementCase {
    const char* name;
    TBorderStyle border;
    TWindowState state;
    // Width and height are the form's own, before scaling; at scale 2, 200 by 150 takes 400 by 300
    // on the screen.
    int32_t width, height, scale;
    TScreen screen;
    TRect client;
    // Maximized belongs to framed windows: a borderless maximised form reports fullScreen instead
    // and leaves this false.
    bool fullScreen, bordered, maximized;
};

// Every window system places the window from this one answer, so the
// desktop, Windows and the browser agree on it.
TEST(WindowPlacementTest, FollowsTheFormsStyleTheScreenAndTheScale)
{
    // Centring halves the free space and rounds down: a width of 201 on 1000 leaves 799, so the
    // left edge is 399 and the right side gets the odd pixel. A size of 0 or less counts as 1,
    // giving 499..500. INT32_MAX times 4 does not fit in 32 bits, so the scaled size must be
    // worked out wider before it is cut to the screen. The framed maximised window still reports
    // its centred rectangle.
    const PlacementCase cases[] = {
        {"the game: borderless and maximised", bsNone, wsMaximized, 1920, 1080, 1, {1920, 1080},
         {0, 0, 1920, 1080}, true, false, false},
        {"full screen ignores the form's own size and the scale", bsNone, wsMaximized, 200, 100, 3, {1920, 1080},
         {0, 0, 1920, 1080}, true, false, false},
        {"a framed window in the middle", bsSizeable, wsNormal, 200, 150, 1, {1000, 800},
         {400, 325, 600, 475}, false, true, false},
        {"scaled", bsSizeable, wsNormal, 200, 150, 2, {1000, 800}, {300, 250, 700, 550}, false, true, false},
        {"a scale below 1 counts as 1", bsSizeable, wsNormal, 200, 150, 0, {1000, 800},
         {400, 325, 600, 475}, false, true, false},
        {"an odd leftover goes right and down", bsNone, wsNormal, 201, 151, 1, {1000, 800},
         {399, 324, 600, 475}, false, false, false},
        {"a framed maximised window", bsSizeable, wsMaximized, 200, 150, 1, {1000, 800},
         {400, 325, 600, 475}, false, true, true},
        {"cut to the screen", bsSizeable, wsNormal, 3000, 2000, 2, {1000, 800}, {0, 0, 1000, 800}, false, true, false},
        {"never empty", bsSizeable, wsNormal, 0, -5, 1, {1000, 800}, {499, 399, 500, 400}, false, true, false},
        {"no wrap in 32 bits", bsSizeable, wsNormal, INT32_MAX, INT32_MAX, 4, {1000, 800},
         {0, 0, 1000, 800}, false, true, false},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        TForm form;
        // Bounds of its own are for a framed window, never a full-screen one.
        if (c.border == bsNone)
            form.WindowBounds = {10, 10, 50, 50};
        // The borderless cases include one that is not maximised, so the bounds just set must be
        // ignored there as well, not merely in full screen.
        form.BorderStyle = c.border;
        form.WindowState = c.state;
        form.Width = c.width;
        form.Height = c.height;
        const TWindowPlacement p = PlaceWindow(form, c.screen, c.scale);
        EXPECT_EQ(p.Client, c.client);
        EXPECT_EQ(p.FullScreen, c.fullScreen);
        EXPECT_EQ(p.Bordered, c.bordered);
        EXPECT_EQ(p.Maximized, c.maximized);
    }
}

struct BoundsCase {
    const char* name;
    TRect bounds;
    TRect client;
};

// A framed window goes where the player left it, as long as it lies wholly
// on the screen; otherwise it comes back whole, in the middle.
TEST(WindowPlacementTest, AFramedWindowKeepsItsBoundsOnTheScreen)
{
    // Bounds that do not fit lose their position but keep their size: 800 by 600 on 1000 by 800
    // comes back at (100, 100). Touching the far edges still counts as on the screen, since right
    // and bottom are exclusive. Bounds larger than the screen are cut to it, and empty ones give
    // way to the form's 200 by 150.
    const BoundsCase cases[] = {
        {"where it was left", {100, 50, 900, 650}, {100, 50, 900, 650}},
        {"against the far corner", {200, 200, 1000, 800}, {200, 200, 1000, 800}},
        {"partly off to the right", {300, 50, 1100, 650}, {100, 100, 900, 700}},
        {"partly off above", {100, -10, 900, 590}, {100, 100, 900, 700}},
        {"on a monitor left of this one", {-1200, 0, -400, 600}, {100, 100, 900, 700}},
        {"larger than the screen", {-50, -50, 1500, 1000}, {0, 0, 1000, 800}},
        {"at the int32 limits", {INT32_MAX - 10, INT32_MAX - 10, INT32_MAX, INT32_MAX}, {495, 395, 505, 405}},
        {"empty: the form's size", {300, 300, 300, 300}, {400, 325, 600, 475}},
    };
    for (const BoundsCase& c : cases) {
        SCOPED_TRACE(c.name);
        TForm form;
        form.BorderStyle = bsSizeable;
        form.Width = 200;
        form.Height = 150;
        // The bounds replace the form's own size, so the 200 by 150 set above shows up just in the
        // case with empty bounds.
        form.WindowBounds = c.bounds;
        const TWindowPlacement p = PlaceWindow(form, {1000, 800}, 1);
        EXPECT_EQ(p.Client, c.client);
        EXPECT_TRUE(p.Bordered);
        EXPECT_FALSE(p.FullScreen);
    }
}

// The client is in the same coordinates as the monitor's rectangle, not relative to the monitor's
// corner.
struct MonitorCase {
    const char* name;
    TBorderStyle border;
    TWindowState state;
    TRect bounds;
    TRect client;
};

// On a second monitor right of a 1000 x 800 primary: full screen covers that
// monitor, and a window keeps its bounds on it or goes to its middle, all in
// the primary screen's coordinates.
TEST(WindowPlacementTest, OnAnotherMonitorThePlacementIsThatMonitors)
{
    // This monitor is 800 by 600. The form's 200 by 150 is centred at 1000 + 600 / 2 = 1300 and
    // 100 + 450 / 2 = 325, so leaving out the monitor's own corner would show in both coordinates.
    const TRect monitor{1000, 100, 1800, 700};
    // Empty bounds mean that none were remembered. The window left on the primary is 400 by 300
    // and keeps that size in the middle of this monitor, at (1200, 250).
    const MonitorCase cases[] = {
        {"full screen covers the monitor", bsNone, wsMaximized, {}, {1000, 100, 1800, 700}},
        {"a window with no bounds in its middle", bsSizeable, wsNormal, {}, {1300, 325, 1500, 475}},
        {"a window kept where it was left", bsSizeable, wsNormal, {1100, 150, 1500, 450}, {1100, 150, 1500, 450}},
        {"a window on the primary comes to the middle", bsSizeable, wsNormal, {100, 150, 500, 450},
         {1200, 250, 1600, 550}},
        {"a window partly below comes to the middle", bsSizeable, wsNormal, {1100, 500, 1500, 800},
         {1200, 250, 1600, 550}},
        {"a window larger than the monitor is cut to it", bsSizeable, wsNormal, {900, 0, 2000, 900},
         {1000, 100, 1800, 700}},
    };
    for (const MonitorCase& c : cases) {
        SCOPED_TRACE(c.name);
        TForm form;
        form.BorderStyle = c.border;
        form.WindowState = c.state;
        form.Width = 200;
        form.Height = 150;
        form.WindowBounds = c.bounds;
        EXPECT_EQ(PlaceWindowOn(form, monitor, 1).Client, c.client);
    }
}

}  // namespace
