#include "FakeBackend.h"
#include "FakeWindowHost.h"
#include "KeyCodes.h"
#include "TApplication.h"
#include "TBoard.h"
#include "TFormMain.h"
#include "TScreen.h"
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kSeed = 20261215;

// Tile set 2, a piece moved and dropped, and a pause: no tick changes it.
const std::vector<uint16_t> kKeys{vk2, vkReturn, vkLeft, vkLeft, vkSpace, vkP};

struct Picture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<TPixel> pixels;
    std::array<std::string, 20> rows;
    int32_t score = 0;
    int32_t tag = 0;
    bool falling = false;
    bool msgVisible = false;
    int32_t tileSet = 0;

    bool operator==(const Picture&) const = default;
};

Picture Look(TWindowHost& window)
{
    Picture p;
    const TBitmap& s = window.Surface();
    p.width = s.Width();
    p.height = s.Height();
    for (int32_t y = 0; y < s.Height(); ++y)
        p.pixels.insert(p.pixels.end(), s.ScanLine(y), s.ScanLine(y) + s.Width());
    const TBoard& board = *FormMain->Board;
    p.rows = board.Rows;
    p.score = board.Score;
    p.tag = board.Timer->Tag;
    p.falling = board.Timer->Enabled();
    p.msgVisible = board.MsgVisible;
    p.tileSet = FormMain->TileSet;
    return p;
}

// A fresh start full screen on a screen of this size, after the keys.
Picture FullScreen(TScreen screen)
{
    TApplication app;
    app.MinimumScreen = TFormMain::MinimumScreen;
    FakeBackend backend(screen);
    EXPECT_TRUE(app.Initialize(backend, 0));
    app.CreateForm(FormMain);
    FormMain->Board->Seed(kSeed);
    Picture seen;
    backend.During = [&](TForm& f, TWindowHost& window) {
        for (uint16_t key : kKeys)
            f.KeyDown(key, 0);
        seen = Look(window);
    };
    EXPECT_TRUE(app.Run());
    Screen = {};
    FormMain = nullptr;
    return seen;
}

std::string Size(TScreen s) { return std::to_string(s.Width) + " x " + std::to_string(s.Height); }

struct StartCase {
    TScreen primary;
    int32_t scale;
    TScreen asked;
    TRect bounds;
    int32_t laidScale;
};

class WindowModeTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Screen = {};
        FormMain = nullptr;
    }
};

// A window of no size holds 1024 x 768 at the scale the screen would have;
// any window is cut to the screen, grown to the frames' least size, centred,
// and laid out on as a screen of its size.
TEST_F(WindowModeTest, StartsInAFramedWindowLaidOutOnItsInnerSize)
{
    const StartCase cases[] = {
        {{1920, 1080}, 0, {}, {448, 156, 1472, 924}, 1},
        {{3840, 2160}, 0, {}, {896, 312, 2944, 1848}, 2},
        {{3840, 2160}, 3, {}, {384, 0, 3456, 2160}, 3},
        {{1280, 720}, 0, {}, {128, 0, 1152, 720}, 1},
        {{1920, 1080}, 0, {800, 600}, {560, 240, 1360, 840}, 1},
        {{1920, 1080}, 0, {100, 100}, {746, 248, 1173, 831}, 1},
        {{1920, 1080}, 0, {5000, 5000}, {0, 0, 1920, 1080}, 1},
        {{3840, 2160}, 0, {3000, 2000}, {420, 80, 3420, 2080}, 2},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(Size(c.primary) + ", scale " + std::to_string(c.scale) + ", window " + Size(c.asked));
        TApplication app;
        app.MinimumScreen = TFormMain::MinimumScreen;
        FakeBackend backend(c.primary);
        ASSERT_TRUE(app.Initialize(backend, c.scale, c.asked));
        EXPECT_TRUE(app.Windowed());
        EXPECT_EQ(app.Scale(), c.laidScale);
        EXPECT_EQ(Screen.Width, c.bounds.Width() / c.laidScale);
        EXPECT_EQ(Screen.Height, c.bounds.Height() / c.laidScale);
        app.CreateForm(FormMain);
        backend.During = [&](TForm& f, TWindowHost& window) {
            EXPECT_EQ(f.BorderStyle, bsSizeable);
            EXPECT_EQ(f.WindowState, wsNormal);
            EXPECT_EQ(f.WindowBounds, c.bounds);
            EXPECT_EQ(f.MinimumClient.Width, 427);
            EXPECT_EQ(f.MinimumClient.Height, 583);
            EXPECT_FALSE(static_cast<FakeWindowHost&>(window).FullScreen);
        };
        EXPECT_TRUE(app.Run());
        Screen = {};
        FormMain = nullptr;
    }
}

// Whatever size the player gives the window, it shows what a fresh start
// full screen on a screen of that size shows, with the game kept.
TEST_F(WindowModeTest, AResizedWindowShowsWhatAScreenOfItsSizeShows)
{
    const std::vector<TScreen> sizes{{800, 600}, {1100, 700}, {640, 640}, {427, 583}, {2048, 1536}, {1024, 768}};
    std::vector<Picture> want;
    for (TScreen s : sizes)
        want.push_back(FullScreen(s));
    TApplication app;
    app.MinimumScreen = TFormMain::MinimumScreen;
    FakeBackend backend({2560, 1600});
    ASSERT_TRUE(app.Initialize(backend, 0, TScreen{}));
    app.CreateForm(FormMain);
    FormMain->Board->Seed(kSeed);
    backend.During = [&](TForm& f, TWindowHost& window) {
        auto& host = static_cast<FakeWindowHost&>(window);
        for (uint16_t key : kKeys)
            f.KeyDown(key, 0);
        for (size_t i = 0; i < sizes.size(); ++i) {
            SCOPED_TRACE(Size(sizes[i]) + ", seed " + std::to_string(kSeed));
            host.Client = Bounds(40, 30, sizes[i].Width, sizes[i].Height);
            host.Presented.clear();
            EXPECT_TRUE(app.ScreenChanged());
            EXPECT_TRUE(Look(window) == want[i]);
            EXPECT_FALSE(host.Presented.empty());
            EXPECT_EQ(host.Reshapes, 0);
        }
        // A window moved without a new size lays nothing out again.
        host.Client = Bounds(90, 90, 1024, 768);
        EXPECT_FALSE(app.ScreenChanged());
    };
    EXPECT_TRUE(app.Run());
}

// F11 and Alt+Enter switch between full screen and the window with the game
// kept to the pixel, and never reach the game: Alt+Enter does not resume the
// paused game as Enter would.
TEST_F(WindowModeTest, F11AndAltEnterSwitchAndKeepTheGame)
{
    const Picture inWindow = FullScreen({800, 600});
    const Picture onScreen = FullScreen({1920, 1080});
    TApplication app;
    app.MinimumScreen = TFormMain::MinimumScreen;
    FakeBackend backend({1920, 1080});
    ASSERT_TRUE(app.Initialize(backend, 0, TScreen{800, 600}));
    app.CreateForm(FormMain);
    FormMain->Board->Seed(kSeed);
    std::vector<uint16_t> reached;
    backend.During = [&](TForm& f, TWindowHost& window) {
        auto& host = static_cast<FakeWindowHost&>(window);
        for (uint16_t key : kKeys)
            f.KeyDown(key, 0);
        // The player moves the window before going full screen.
        host.Client = Bounds(100, 50, 800, 600);
        f.OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) { reached.push_back(key); };
        const struct {
            uint16_t key;
            TShiftState shift;
            bool repeat;
            bool windowed;
        } steps[] = {
            {vkF11, 0, false, false},       {vkF11, 0, true, false},          {vkReturn, ssAlt, false, true},
            {vkReturn, ssAlt, true, true},  {vkF11, ssShift, false, false},   {vkReturn, ssAlt, false, true},
        };
        for (const auto& s : steps) {
            SCOPED_TRACE("key " + std::to_string(s.key) + ", shift " + std::to_string(s.shift) +
                         (s.repeat ? ", repeated" : "") + ", seed " + std::to_string(kSeed));
            EXPECT_TRUE(app.WindowKey(s.key, s.shift, s.repeat));
            EXPECT_EQ(app.Windowed(), s.windowed);
            EXPECT_EQ(host.FullScreen, !s.windowed);
            EXPECT_TRUE(Look(window) == (s.windowed ? inWindow : onScreen));
            if (s.windowed) {
                EXPECT_EQ(host.Client, Bounds(100, 50, 800, 600));
            }
            EXPECT_EQ(app.WindowMode(), (TWindowMode{s.windowed, Bounds(100, 50, 800, 600)}));
        }
        // Enter alone, and with Ctrl and Alt (AltGr on many layouts), is the game's.
        EXPECT_FALSE(app.WindowKey(vkReturn, 0, false));
        EXPECT_FALSE(app.WindowKey(vkReturn, ssAlt | ssCtrl, false));
        EXPECT_FALSE(app.WindowKey(vkF10, 0, false));
        EXPECT_TRUE(app.Windowed());
    };
    EXPECT_TRUE(app.Run());
    EXPECT_TRUE(reached.empty());
}

// A game started full screen goes into the window --window would have made.
TEST_F(WindowModeTest, AGameStartedFullScreenGetsTheDefaultWindow)
{
    TApplication app;
    app.MinimumScreen = TFormMain::MinimumScreen;
    FakeBackend backend({3840, 2160});
    ASSERT_TRUE(app.Initialize(backend, 0));
    app.CreateForm(FormMain);
    backend.During = [&](TForm& f, TWindowHost& window) {
        EXPECT_FALSE(app.Windowed());
        EXPECT_TRUE(app.WindowKey(vkF11, 0, false));
        EXPECT_TRUE(app.Windowed());
        EXPECT_EQ(f.WindowBounds, (TRect{896, 312, 2944, 1848}));
        EXPECT_EQ(static_cast<FakeWindowHost&>(window).Client, (TRect{896, 312, 2944, 1848}));
        EXPECT_EQ(app.Scale(), 2);
        EXPECT_EQ(Screen.Width, 1024);
        EXPECT_EQ(Screen.Height, 768);
    };
    EXPECT_TRUE(app.Run());
}

}  // namespace
