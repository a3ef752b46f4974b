#include "FakeBackend.h"
#include "FakeWindowHost.h"
#include "KeyCodes.h"
#include "TApplication.h"
#include "TBoard.h"
#include "TFormMain.h"
#include "TScreen.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kSeed = 20261215;

// What a player sees and what the game holds, to compare two runs by.
struct Seen {
    int32_t scale = 0;
    int32_t width = 0;
    int32_t height = 0;
    std::vector<TPixel> pixels;
    std::vector<TRect> presented;
    int reshapes = 0;
    std::string stderrText;
    std::array<std::string, 20> rows;
    int32_t score = 0;
    int32_t tag = 0;
    bool falling = false;
    bool msgVisible = false;
    int32_t tileSet = 0;
};

Seen Look(const TApplication& app, TWindowHost& window)
{
    Seen seen;
    auto& host = static_cast<FakeWindowHost&>(window);
    const TBitmap& s = host.Surface();
    seen.scale = app.Scale();
    seen.width = s.Width();
    seen.height = s.Height();
    seen.pixels.reserve(size_t(s.Width()) * size_t(s.Height()));
    for (int32_t y = 0; y < s.Height(); ++y)
        seen.pixels.insert(seen.pixels.end(), s.ScanLine(y), s.ScanLine(y) + s.Width());
    seen.presented = host.Presented;
    seen.reshapes = host.Reshapes;
    const TBoard& board = *FormMain->Board;
    seen.rows = board.Rows;
    seen.score = board.Score;
    seen.tag = board.Timer->Tag;
    seen.falling = board.Timer->Enabled();
    seen.msgVisible = board.MsgVisible;
    seen.tileSet = FormMain->TileSet;
    return seen;
}

// Runs the program on a fake screen with a seeded game and the keys; when
// a second screen is given, the screen changes to it after the keys. What
// is seen is taken in the loop, after the change.
Seen Play(TScreen first, int32_t scale, const std::vector<uint16_t>& keys, const TScreen* second = nullptr,
          bool* changed = nullptr)
{
    TApplication app;
    app.MinimumScreen = TFormMain::MinimumScreen;
    FakeBackend backend(first);
    EXPECT_TRUE(app.Initialize(backend, scale));
    app.CreateForm(FormMain);
    FormMain->Board->Seed(kSeed);
    Seen seen;
    backend.During = [&](TForm& f, TWindowHost& window) {
        for (uint16_t key : keys)
            f.KeyDown(key, 0);
        static_cast<FakeWindowHost&>(window).Presented.clear();
        ::testing::internal::CaptureStderr();
        if (second) {
            backend.SetScreen(*second);
            const bool relaid = app.ScreenChanged();
            if (changed)
                *changed = relaid;
        }
        const std::string err = ::testing::internal::GetCapturedStderr();
        seen = Look(app, window);
        seen.stderrText = err;
    };
    EXPECT_TRUE(app.Run());
    Screen = {};
    return seen;
}

// Where two pictures differ, for the failure message.
std::string FirstDifference(const Seen& a, const Seen& b)
{
    if (a.width != b.width || a.height != b.height)
        return "sizes " + std::to_string(a.width) + " x " + std::to_string(a.height) + " and " +
               std::to_string(b.width) + " x " + std::to_string(b.height);
    int differing = 0;
    std::string first;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        if (a.pixels[i] == b.pixels[i])
            continue;
        if (differing++ == 0)
            first = "first at (" + std::to_string(int(i) % a.width) + ", " + std::to_string(int(i) / a.width) + ")";
    }
    return differing == 0 ? "" : std::to_string(differing) + " pixels differ, " + first;
}

struct ChangeCase {
    const char* name;
    TScreen first;
    int32_t asked;
    TScreen second;
    int32_t scale;      // the scale after the change
    int32_t freshAsked; // what a fresh start on the second screen is given
    bool warned;        // a line on stderr that the scale asked for gave way
};

class ScreenChangeTest : public ::testing::TestWithParam<std::vector<uint16_t>> {
protected:
    void TearDown() override
    {
        Screen = {};
        FormMain = nullptr;
    }
};

// After the change the window shows exactly what a program started on the
// new screen shows after the same keys: the layout is the start-up one, the
// game the same to the pixel, the plate where it was.
TEST_P(ScreenChangeTest, TheNewScreenShowsWhatAFreshStartThereShows)
{
    const ChangeCase cases[] = {
        {"wider, same scale", {1024, 768}, 0, {1920, 1080}, 1, 0, false},
        {"larger, scale 1 to 2", {1920, 1080}, 0, {3840, 2160}, 2, 0, false},
        {"smaller, scale 2 to 1", {3840, 2160}, 0, {1280, 1024}, 1, 0, false},
        {"below the least screen, unscaled", {1920, 1080}, 0, {400, 300}, 1, 0, false},
        {"the scale asked for still fits", {5120, 2880}, 3, {3840, 2160}, 3, 3, false},
        {"the scale asked for no longer fits", {3840, 2160}, 2, {1920, 1080}, 1, 0, true},
        {"unscaled by request on a big screen", {1280, 1024}, 1, {2048, 1536}, 1, 1, false},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(kSeed));
        bool changed = false;
        const Seen after = Play(c.first, c.asked, GetParam(), &c.second, &changed);
        const Seen fresh = Play(c.second, c.freshAsked, GetParam());
        EXPECT_TRUE(changed);
        EXPECT_EQ(after.scale, c.scale);
        EXPECT_EQ(after.reshapes, 1);
        EXPECT_EQ(FirstDifference(after, fresh), "");
        // The whole new picture reaches the screen.
        ASSERT_FALSE(after.presented.empty());
        const TRect& shown = after.presented.back();
        EXPECT_TRUE(shown.Left == 0 && shown.Top == 0 && shown.Right >= c.second.Width / c.scale &&
                    shown.Bottom >= c.second.Height / c.scale);
        EXPECT_EQ(after.rows, fresh.rows);
        EXPECT_EQ(after.score, fresh.score);
        EXPECT_EQ(after.tag, fresh.tag);
        EXPECT_EQ(after.falling, fresh.falling);
        EXPECT_EQ(after.msgVisible, fresh.msgVisible);
        EXPECT_EQ(after.tileSet, fresh.tileSet);
        if (c.warned) {
            EXPECT_EQ(after.stderrText.find("stakora: scale 2 leaves 960 x 540 pixels"), 0u) << after.stderrText;
            EXPECT_EQ(after.stderrText.find('\n'), after.stderrText.size() - 1) << after.stderrText;
        } else {
            EXPECT_EQ(after.stderrText, "");
        }
    }
}

// The start-up screen, a game under way with a tile set chosen, and a
// paused game with its plate.
INSTANTIATE_TEST_SUITE_P(Games, ScreenChangeTest,
                         ::testing::Values(std::vector<uint16_t>{},
                                           std::vector<uint16_t>{vkReturn, vk2, vkLeft, vkLeft, vkSpace, vkUp,
                                                                 vkRight, vkSpace, vkDown, vkDown},
                                           std::vector<uint16_t>{vkReturn, vkSpace, vkRight, vkUp, vkP}));

struct SameCase {
    const char* name;
    TScreen second;
};

// A screen of the same size, or none between two monitors, changes nothing.
TEST(ScreenUnchangedTest, LeavesTheWindowAndTheGameAsTheyAre)
{
    const std::vector<uint16_t> keys{vkReturn, vkSpace, vkLeft};
    const SameCase cases[] = {{"same size", {1920, 1080}}, {"no screen", {0, 0}}, {"no height", {1920, 0}}};
    for (const SameCase& c : cases) {
        SCOPED_TRACE(c.name);
        bool changed = true;
        const Seen after = Play({1920, 1080}, 0, keys, &c.second, &changed);
        const Seen before = Play({1920, 1080}, 0, keys);
        EXPECT_FALSE(changed);
        EXPECT_EQ(after.reshapes, 0);
        EXPECT_TRUE(after.presented.empty());
        EXPECT_EQ(FirstDifference(after, before), "");
    }
    Screen = {};
    FormMain = nullptr;
}

// The scale the player asked for is kept, and used again once the screen has
// room for it.
TEST(ScreenScaleTest, TheScaleAskedForComesBackWithRoomForIt)
{
    TApplication app;
    app.MinimumScreen = TFormMain::MinimumScreen;
    FakeBackend backend({3840, 2160});
    ASSERT_TRUE(app.Initialize(backend, 2));
    app.CreateForm(FormMain);
    std::vector<int32_t> scales;
    std::vector<int32_t> hostScales;
    backend.During = [&](TForm&, TWindowHost& window) {
        ::testing::internal::CaptureStderr();
        for (TScreen s : {TScreen{1920, 1080}, TScreen{3840, 2160}, TScreen{2560, 1440}, TScreen{5120, 2880}}) {
            backend.SetScreen(s);
            app.ScreenChanged();
            scales.push_back(app.Scale());
            hostScales.push_back(static_cast<FakeWindowHost&>(window).Scale);
        }
        ::testing::internal::GetCapturedStderr();
    };
    EXPECT_TRUE(app.Run());
    EXPECT_EQ(scales, (std::vector<int32_t>{1, 2, 2, 2}));
    EXPECT_EQ(hostScales, scales);
    Screen = {};
}

TEST(ScreenUnchangedTest, BeforeTheWindowIsShownThereIsNothingToLayOut)
{
    TApplication app;
    FakeBackend backend({1920, 1080});
    EXPECT_FALSE(app.ScreenChanged());
    ASSERT_TRUE(app.Initialize(backend, 0));
    backend.SetScreen({3840, 2160});
    EXPECT_FALSE(app.ScreenChanged());
    Screen = {};
}

}  // namespace
