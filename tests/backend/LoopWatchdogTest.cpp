#include "LoopWatchdog.h"
#include <atomic>
#include <chrono>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A loop that runs until it is asked to stop, as a backend's loop runs until
// its form closes.
void RunUntil(const std::atomic<bool>& stop)
{
    while (!stop)
        std::this_thread::sleep_for(1ms);
}

TEST(LoopWatchdogTest, ALoopThatDoesNotEndIsStoppedAndTheTestFails)
{
    std::atomic<bool> stop{false};
    EXPECT_NONFATAL_FAILURE(
        {
            LoopWatchdog watchdog("the test's loop", 50ms, [&] { stop = true; });
            RunUntil(stop);
        },
        "the test's loop still ran after 50 ms");
    EXPECT_TRUE(stop);
}

TEST(LoopWatchdogTest, ALoopThatEndsInTimeIsLeftAlone)
{
    std::atomic<bool> stopped{false};
    {
        LoopWatchdog watchdog("the test's loop", LoopWatchdog::Limit, [&] { stopped = true; });
    }
    EXPECT_FALSE(stopped);
}

}  // namespace
