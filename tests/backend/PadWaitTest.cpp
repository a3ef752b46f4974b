// The event loop's sleep while gamepads are connected, with pipes standing in
// for the pads' device files: the machines that run the tests have no pad
// and no /dev/uinput to make one. A pipe reports as a device does (readable
// when something was written) and goes as one does (hung up when its writer
// closes).
#include "TPadWait.h"
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <unistd.h>

namespace {

using TResult = TPadWait::TResult;

// Far longer than any test should take: a wait that should end at once but
// sleeps this long instead returns nothing, and the test fails.
constexpr int32_t kLong = 20000;

struct TPipe {
    int Read = -1, Write = -1;
    TPipe()
    {
        int fds[2];
        if (pipe(fds) == 0) {
            Read = fds[0];
            Write = fds[1];
        }
    }
    ~TPipe()
    {
        if (Write >= 0)
            close(Write);
    }
    void Report(const char* what = "x") const { EXPECT_GT(write(Write, what, 1), 0); }
};

bool Open(int fd) { return fcntl(fd, F_GETFD) != -1; }

class PadWaitTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A wake-up set by an earlier test would end the first wait here.
        while (wait_.Wait(-1, 0).Pads) {
        }
    }
    void TearDown() override { close(display_.Read); }

    TPadWait wait_;
    // The window system's connection, which says nothing unless a test
    // writes to it; without one the wait would be cut short.
    TPipe display_;
    const int d_ = display_.Read;
};

TEST_F(PadWaitTest, APadsReportEndsTheWaitOnceAndIsReadAway)
{
    TPipe a, b;
    wait_.Add(1, a.Read);
    wait_.Add(2, b.Read);
    EXPECT_EQ(wait_.Wait(d_, 0), (TResult{false, false}));
    b.Report();
    b.Report();
    EXPECT_EQ(wait_.Wait(d_, kLong), (TResult{false, true}));
    // What the device reported was read away: the next wait sleeps again
    // rather than waking at once for ever.
    EXPECT_EQ(wait_.Wait(d_, 0), (TResult{false, false}));
    char byte;
    EXPECT_EQ(read(b.Read, &byte, 1), -1);
    a.Report();
    EXPECT_EQ(wait_.Wait(d_, kLong), (TResult{false, true}));
    EXPECT_EQ(wait_.Wait(d_, 0), (TResult{false, false}));
}

TEST_F(PadWaitTest, TheDisplayEndsTheWaitAndIsLeftToItsReader)
{
    TPipe a;
    wait_.Add(1, a.Read);
    display_.Report();
    EXPECT_EQ(wait_.Wait(d_, kLong), (TResult{true, false}));
    // Xlib reads the connection itself.
    char byte;
    EXPECT_EQ(read(d_, &byte, 1), 1);
    display_.Report();
    a.Report();
    EXPECT_EQ(wait_.Wait(d_, kLong), (TResult{true, true}));
}

TEST_F(PadWaitTest, WakeFromAnotherThreadEndsAnEndlessWait)
{
    TPipe a;
    wait_.Add(1, a.Read);
    std::thread other([] { TPadWait::Wake(); });
    // Woken before or during the wait, it ends either way.
    EXPECT_EQ(wait_.Wait(d_, kLong), (TResult{false, true}));
    other.join();
    EXPECT_EQ(wait_.Wait(d_, 0), (TResult{false, false}));
    // More wake-ups before one wait than a pipe holds end it once.
    for (int i = 0; i < 70000; ++i)
        TPadWait::Wake();
    EXPECT_EQ(wait_.Wait(d_, kLong), (TResult{false, true}));
    EXPECT_EQ(wait_.Wait(d_, 0), (TResult{false, false}));
}

TEST_F(PadWaitTest, ADeviceThatGoesIsReadOnceAndClosed)
{
    TPipe a, b;
    const int fd = a.Read;
    wait_.Add(1, a.Read);
    wait_.Add(2, b.Read);
    a.Report();
    close(a.Write);
    a.Write = -1;
    EXPECT_EQ(wait_.Wait(d_, kLong), (TResult{false, true}));
    EXPECT_FALSE(Open(fd));
    // A hung-up file would wake every wait; it is no longer waited on.
    EXPECT_EQ(wait_.Wait(d_, 0), (TResult{false, false}));
    wait_.Remove(1);
    b.Report();
    EXPECT_EQ(wait_.Wait(d_, kLong), (TResult{false, true}));
}

TEST_F(PadWaitTest, RemovingAPadClosesItsFile)
{
    TPipe a;
    wait_.Add(7, a.Read);
    EXPECT_TRUE(Open(a.Read));
    wait_.Remove(7);
    EXPECT_FALSE(Open(a.Read));
    // Gone with the wait that holds it.
    TPipe b;
    auto other = std::make_unique<TPadWait>();
    other->Add(3, b.Read);
    EXPECT_TRUE(Open(b.Read));
    other.reset();
    EXPECT_FALSE(Open(b.Read));
}

TEST_F(PadWaitTest, APadWithoutADeviceIsReadOnATimer)
{
    wait_.Add(5, -1);
    // No device reports, yet the pads are to be read when the time is up.
    EXPECT_EQ(wait_.Wait(d_, kLong), (TResult{false, true}));
    wait_.Remove(5);
    EXPECT_EQ(wait_.Wait(d_, 0), (TResult{false, false}));
}

TEST_F(PadWaitTest, OnlyATimedPadOrAnUnseenDisplayShortensTheSleep)
{
    TPipe a;
    struct TCase {
        bool Timed;
        int Display;
        int32_t Ms, Want;
    };
    const int d = d_;
    const TCase cases[] = {
        {false, d, -1, -1}, {false, d, 5000, 5000}, {false, d, 3, 3}, {false, d, 0, 0},
        {true, d, -1, 16},  {true, d, 5000, 16},    {true, d, 3, 3},  {false, -1, -1, 16},
        {false, -1, 5000, 16}, {false, -1, 10, 10},
    };
    wait_.Add(1, a.Read);
    for (const TCase& c : cases) {
        if (c.Timed)
            wait_.Add(2, -1);
        else
            wait_.Remove(2);
        EXPECT_EQ(wait_.Timeout(c.Display, c.Ms), c.Want)
            << "timed pad " << c.Timed << ", display " << c.Display << ", " << c.Ms << " ms";
    }
}

}  // namespace
