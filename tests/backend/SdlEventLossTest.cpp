#include "LoopWatchdog.h"
#include "TForm.h"
#include "TSdlBackend.h"
#include "TTimer.h"
#include <SDL.h>
#include <gtest/gtest.h>
#include <cstdlib>

namespace {

// Shutting SDL's event queue down makes every wait for events fail, as a
// window system that has gone away does.
class SdlEventLossTest : public testing::TestWithParam<bool> {};

TEST_P(SdlEventLossTest, RunEndsAndSaysSoWhenEventsStop)
{
    const bool timerRunning = GetParam();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    TSdlBackend backend;
    ASSERT_TRUE(backend.Ok()) << SDL_GetError();
    TForm form;
    form.Width = 64;
    form.Height = 48;
    auto host = backend.CreateWindow(form, 1);
    ASSERT_NE(host, nullptr) << SDL_GetError();
    form.AttachHost(host.get());
    // With a timer running, the loop waits with a timeout, where SDL answers
    // a timeout and an error alike.
    TTimer timer;
    int ticks = 0;
    timer.SetInterval(1);
    timer.OnTimer = [&](TObject*) {
        if (++ticks > 1000)
            form.Close();
    };
    timer.SetEnabled(timerRunning);
    // SDL counts how often the queue was started; stop it as often.
    int starts = 0;
    for (; SDL_WasInit(SDL_INIT_EVENTS) && starts < 10; ++starts)
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    ASSERT_FALSE(SDL_WasInit(SDL_INIT_EVENTS));
    {
        // With its events gone nothing can ask the loop to stop.
        LoopWatchdog watchdog("the SDL backend's event loop without events", LoopWatchdog::Limit, [] {});
        EXPECT_FALSE(backend.Run(form, *host));
    }
    EXPECT_TRUE(form.Closed());
    EXPECT_LE(ticks, 1);
    for (; starts > 0; --starts)
        SDL_InitSubSystem(SDL_INIT_EVENTS);
    form.AttachHost(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Waits, SdlEventLossTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "WithATimer" : "WithoutTimers");
                         });

}  // namespace
