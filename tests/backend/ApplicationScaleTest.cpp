/*
 * Checks how TApplication::Initialize turns a physical screen and a requested scale into the
 * logical screen that forms are laid out on, or refuses the request. Each test drives an
 * application through a fake backend and reads the result from the global Screen, from Scale() or
 * from what the backend recorded. A request of 0 leaves the choice to the default.
 */
#include "FakeBackend.h"
#include "TApplication.h"
#include "TBackend.h"
#include "TScreen.h"
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// In a refused row the logical size and scale are placeholders, as the loop goes on to the next
// case before reading them.
struct ScaleCase {
    TScreen physical;
    int32_t asked;
    bool accepted;
    TScreen logical;
    int32_t scale;
};

// Screen is global and Initialize writes to it, so it is reset to keep one test's size out of the
// next.
class ApplicationScaleTest : public ::testing::Test {
protected:
    void TearDown() override { Screen = {}; }
};

TEST_F(ApplicationScaleTest, TheFormLaysOutOnTheScreenDividedByTheScale)
{
    // The logical size is a whole-number division: 5120 / 3 gives 1706. A scale above 1 must leave
    // at least 427 x 583, so 1707 / 4 = 426 is too narrow and 2160 / 4 = 540 too low.
    const ScaleCase cases[] = {
        {{3840, 2160}, 0, true, {1920, 1080}, 2},
        {{5120, 2880}, 0, true, {1706, 960}, 3},
        {{1920, 1080}, 0, true, {1920, 1080}, 1},
        {{640, 480}, 0, true, {640, 480}, 1},  // unscaled, a small screen is still played on
        {{640, 480}, 1, true, {640, 480}, 1},
        {{3840, 2160}, 1, true, {3840, 2160}, 1},
        {{3840, 2160}, 3, true, {1280, 720}, 3},
        {{1708, 2332}, 4, true, {427, 583}, 4},  // just room for the frames
        {{1707, 2332}, 4, false, {}, 0},
        {{1708, 2331}, 4, false, {}, 0},
        {{3840, 2160}, 4, false, {}, 0},
        {{1920, 1080}, 2, false, {}, 0},
        {{1920, 1080}, -1, false, {}, 0},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.physical.Width) + " x " + std::to_string(c.physical.Height) + ", scale " +
                     std::to_string(c.asked));
        TApplication app;
        app.MinimumScreen = {427, 583};
        FakeBackend backend(c.physical);
        // No accepted case yields 7 x 7, so a refusal that wrote to Screen would show.
        Screen = {7, 7};
        ::testing::internal::CaptureStderr();
        const bool accepted = app.Initialize(backend, c.asked);
        const std::string err = ::testing::internal::GetCapturedStderr();
        ASSERT_EQ(accepted, c.accepted);
        if (!accepted) {
            // One line that names the scale, and the screen is left alone.
            EXPECT_EQ(err.find("stakora: scale " + std::to_string(c.asked) + " "), 0u) << err;
            // The first newline is also the last character, so there is exactly one line. The
            // substr below drops the nine characters of the prefix and that newline.
            EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
            // The backend says it, so that a player without a console sees it too.
            EXPECT_EQ(backend.Failures, std::vector<std::string>{err.substr(9, err.size() - 10)});
            EXPECT_EQ(Screen.Width, 7);
            continue;
        }
        EXPECT_EQ(err, "");
        EXPECT_TRUE(backend.Failures.empty());
        EXPECT_EQ(Screen.Width, c.logical.Width);
        EXPECT_EQ(Screen.Height, c.logical.Height);
        EXPECT_EQ(app.Scale(), c.scale);
    }
}

TEST_F(ApplicationScaleTest, TheWindowIsMadeAtTheChosenScale)
{
    TApplication app;
    FakeBackend backend({3840, 2160});
    ASSERT_TRUE(app.Initialize(backend, 0));
    TForm* form = nullptr;
    app.CreateForm(form);
    form->Width = Screen.Width;
    form->Height = Screen.Height;
    app.Run();
    // The fake starts with -1 here and stores what CreateWindow is given, so 2 shows that Run
    // handed the scale on.
    EXPECT_EQ(backend.Scale, 2);
}

}  // namespace

// A window system with small screens chooses its own default from the
// screen and the form's minimum; a scale asked for is taken as it is.
class SmallScreenBackend : public FakeBackend {
public:
    using FakeBackend::FakeBackend;
    int32_t DefaultScale(TScreen physical, TScreen minimum) const override
    {
        Asked = {physical, minimum};
        return 3;
    }
    // Mutable because DefaultScale is const yet has to record its arguments.
    mutable std::pair<TScreen, TScreen> Asked;
};

TEST_F(ApplicationScaleTest, TheBackendChoosesTheDefaultScale)
{
    TApplication app;
    app.MinimumScreen = {427, 583};
    SmallScreenBackend backend({1290, 2796});
    ASSERT_TRUE(app.Initialize(backend, 0));
    EXPECT_EQ(app.Scale(), 3);
    EXPECT_EQ(Screen.Width, 430);
    EXPECT_EQ(Screen.Height, 932);
    EXPECT_EQ(backend.Asked.first.Width, 1290);
    EXPECT_EQ(backend.Asked.second.Height, 583);

    TApplication asked;
    asked.MinimumScreen = {427, 583};
    // The backend would still answer 3, so a result of 2 shows that the request won.
    ASSERT_TRUE(asked.Initialize(backend, 2));
    EXPECT_EQ(asked.Scale(), 2);
}
