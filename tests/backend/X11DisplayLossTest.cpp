#include "X11DisplayLoss.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
// Xlib's macros (None, Bool, Status) clash with Google Test's names, so it comes last.
#include <X11/Xlib.h>

namespace {

// Stands for the static destructors that must not run once the display is gone.
void SayExitHandlersRan() { std::fputs("exit handlers ran\n", stderr); }

TEST(X11DisplayLossTest, InstallMakesItXlibsHandlerForALostConnection)
{
    const XIOErrorHandler before = XSetIOErrorHandler(nullptr);
    InstallX11DisplayLossHandler();
    const XIOErrorHandler installed = XSetIOErrorHandler(before);
    EXPECT_EQ(installed, &ExitOnLostDisplay);
}

TEST(X11DisplayLossTest, ExitsWithStatusOneAndOneLineWithoutRunningExitHandlers)
{
    EXPECT_EXIT(
        {
            std::atexit(SayExitHandlersRan);
            ExitOnLostDisplay(nullptr);
        },
        ::testing::ExitedWithCode(1), "^stakora: lost the connection to the display\n$");
}

}  // namespace
