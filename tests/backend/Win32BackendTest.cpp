#include "FakeWindowHost.h"
#include "KeyCodes.h"
#include "LoopWatchdog.h"
#include "TForm.h"
#include "TTimer.h"
#include "TWin32Backend.h"
#include "TWin32WindowHost.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Keys = std::vector<std::pair<uint16_t, TShiftState>>;

// A real window through Wine or Windows, attached to a bare form.
class Win32BackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        backend = std::make_unique<TWin32Backend>();
        ASSERT_TRUE(backend->Ok());
        screen = backend->PrimaryScreen();
        form.Caption = "Stakora";
        form.Color = TColor(RGB(10, 20, 30));
        form.Width = screen.Width;
        form.Height = screen.Height;
        form.BorderStyle = bsNone;
        form.WindowState = wsMaximized;
        form.OnKeyDown = [this](TObject*, uint16_t& key, TShiftState shift) { keys.emplace_back(key, shift); };
        MakeWindow(1);
        SetModifiers(0);
    }

    void MakeWindow(int32_t scale)
    {
        form.AttachHost(nullptr);
        host.reset();
        auto w = backend->CreateWindow(form, scale);
        ASSERT_NE(w, nullptr);
        host.reset(static_cast<TWin32WindowHost*>(w.release()));
        form.AttachHost(host.get());
    }

    void TearDown() override
    {
        SetModifiers(0);
        form.AttachHost(nullptr);
        host.reset();
        backend.reset();
    }

    // The thread's keyboard state, which is what a key message's shift
    // state is read from.
    static void SetModifiers(TShiftState shift)
    {
        BYTE state[256]{};
        GetKeyboardState(state);
        state[VK_SHIFT] = state[VK_LSHIFT] = shift & ssShift ? 0x80 : 0;
        state[VK_MENU] = state[VK_LMENU] = shift & ssAlt ? 0x80 : 0;
        state[VK_CONTROL] = state[VK_LCONTROL] = shift & ssCtrl ? 0x80 : 0;
        SetKeyboardState(state);
    }

    void Post(UINT msg, WPARAM key, LPARAM extra = 0)
    {
        const UINT scan = MapVirtualKeyW(UINT(key), MAPVK_VK_TO_VSC);
        PostMessageW(host->Window(), msg, key, LPARAM(1 | (scan << 16)) | extra);
    }

    // Pumps until the form has seen `count` keys or the queue runs dry.
    void PumpKeys(std::size_t count)
    {
        for (int i = 0; i < 100 && keys.size() < count && backend->Pump(form); ++i)
            MsgWaitForMultipleObjectsEx(0, nullptr, 10, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }

    // The backend's loop, which must end by itself in every test.
    void RunLoop()
    {
        const HWND window = host->Window();
        LoopWatchdog watchdog("the Windows backend's message loop", LoopWatchdog::Limit,
                              [window] { PostMessageW(window, WM_CLOSE, 0, 0); });
        backend->Run(form, *host);
    }

    TPixel ScreenPixel(int x, int y)
    {
        HDC dc = GetDC(host->Window());
        const COLORREF c = GetPixel(dc, x, y);
        ReleaseDC(host->Window(), dc);
        return MakePixel(GetRValue(c), GetGValue(c), GetBValue(c));
    }

    std::unique_ptr<TWin32Backend> backend;
    std::unique_ptr<TWin32WindowHost> host;
    TScreen screen;
    TForm form;
    Keys keys;
};

TEST_F(Win32BackendTest, MakesABorderlessPopupOverThePrimaryScreen)
{
    ASSERT_GT(screen.Width, 0);
    ASSERT_GT(screen.Height, 0);
    const LONG_PTR style = GetWindowLongPtrW(host->Window(), GWL_STYLE);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU));
    EXPECT_TRUE(style & WS_VISIBLE);
    EXPECT_TRUE(GetWindowLongPtrW(host->Window(), GWL_EXSTYLE) & WS_EX_APPWINDOW);
    RECT r{};
    GetWindowRect(host->Window(), &r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, screen.Width);
    EXPECT_EQ(r.bottom, screen.Height);
    EXPECT_EQ(host->Surface().Width(), screen.Width);
    EXPECT_EQ(host->Surface().Height(), screen.Height);
    wchar_t caption[32]{};
    GetWindowTextW(host->Window(), caption, 32);
    EXPECT_EQ(std::wstring(caption), L"Stakora");
}

struct KeyCase {
    const char* name;
    UINT msg;
    uint16_t key;
    TShiftState shift;
    LPARAM extra;
};

TEST_F(Win32BackendTest, KeyMessagesReachTheFormWithTheirCodeAndShiftState)
{
    constexpr LPARAM repeat = LPARAM(1) << 30;
    constexpr LPARAM alt = LPARAM(1) << 29;
    const KeyCase cases[] = {
        {"an arrow", WM_KEYDOWN, vkLeft, 0, 0},
        {"an auto-repeated arrow", WM_KEYDOWN, vkDown, ssRepeat, repeat},
        {"an auto-repeated Esc", WM_KEYDOWN, vkEscape, ssRepeat, repeat},
        {"an auto-repeated Alt+Down", WM_SYSKEYDOWN, vkDown, ssAlt | ssRepeat, alt | repeat},
        {"Shift+2 stays the digit key", WM_KEYDOWN, vk2, ssShift, 0},
        {"a keypad digit keeps its own code", WM_KEYDOWN, vkNumpad0 + 1, ssCtrl, 0},
        {"Alt+1 comes as a system key", WM_SYSKEYDOWN, vk1, ssAlt, alt},
        {"F10 comes as a system key", WM_SYSKEYDOWN, vkF10, 0, 0},
        {"a punctuation key", WM_KEYDOWN, vkOem1, ssShift | ssCtrl, 0},
        {"Space", WM_KEYDOWN, vkSpace, 0, 0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        keys.clear();
        SetModifiers(TShiftState(c.shift & ~ssRepeat));
        Post(c.msg, c.key, c.extra);
        PumpKeys(1);
        EXPECT_EQ(keys, (Keys{{c.key, c.shift}}));
        EXPECT_FALSE(form.Closed());
    }
}

// F11 and Alt+Enter switch the window between full screen and a frame, and
// never reach the game, held or not: Alt+Enter must not act as Enter.
TEST_F(Win32BackendTest, TheWindowSwitchingKeysDoNotReachTheForm)
{
    constexpr LPARAM repeat = LPARAM(1) << 30;
    constexpr LPARAM alt = LPARAM(1) << 29;
    const KeyCase cases[] = {
        {"F11", WM_KEYDOWN, vkF11, 0, 0},
        {"Alt+Enter", WM_SYSKEYDOWN, vkReturn, ssAlt, alt},
        {"an auto-repeated Alt+Enter", WM_SYSKEYDOWN, vkReturn, ssAlt, alt | repeat},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        keys.clear();
        SetModifiers(c.shift);
        Post(c.msg, c.key, c.extra);
        backend->Pump(form);
        EXPECT_TRUE(keys.empty());
        // A key the form does get, after the switching one would have come.
        SetModifiers(0);
        Post(WM_KEYDOWN, vkSpace, 0);
        PumpKeys(1);
        EXPECT_EQ(keys, (Keys{{vkSpace, 0}}));
    }
}

// Another window coming to the front deactivates the form; the window
// becoming active again does not.
TEST_F(Win32BackendTest, BecomingInactiveDeactivatesTheForm)
{
    const struct {
        const char* name;
        WPARAM state;
        int deactivations;
    } cases[] = {
        {"inactive", WA_INACTIVE, 1},
        {"inactive and minimised", MAKEWPARAM(WA_INACTIVE, 1), 1},
        {"active", WA_ACTIVE, 0},
        {"clicked active", WA_CLICKACTIVE, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int deactivations = 0;
        form.OnDeactivate = [&](TObject* sender) {
            EXPECT_EQ(sender, &form);
            ++deactivations;
        };
        SendMessageW(host->Window(), WM_ACTIVATE, c.state, 0);
        EXPECT_EQ(deactivations, c.deactivations);
    }
    // A real switch to another window, as the window system makes it.
    int deactivations = 0;
    form.OnDeactivate = [&](TObject*) { ++deactivations; };
    SetForegroundWindow(host->Window());
    HWND other = CreateWindowExW(0, L"STATIC", L"Elsewhere", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    SetForegroundWindow(other);
    backend->Pump(form);
    EXPECT_EQ(deactivations, 1);
    DestroyWindow(other);
}

TEST_F(Win32BackendTest, AltAndF10OpenNoMenuAndTheNextKeyFollowsAtOnce)
{
    SetModifiers(ssAlt);
    Post(WM_SYSKEYDOWN, VK_MENU, LPARAM(1) << 29);
    PumpKeys(1);
    SetModifiers(0);
    Post(WM_SYSKEYUP, VK_MENU, LPARAM(3) << 30);
    Post(WM_SYSKEYDOWN, vkF10);
    Post(WM_SYSKEYUP, vkF10, LPARAM(3) << 30);
    Post(WM_KEYDOWN, vkRight);
    PumpKeys(3);
    EXPECT_EQ(keys, (Keys{{vkMenu, ssAlt}, {vkF10, 0}, {vkRight, 0}}));
    EXPECT_FALSE(form.Closed());
    EXPECT_EQ(GetMenu(host->Window()), nullptr);
}

TEST_F(Win32BackendTest, AltF4ClosesTheFormThroughTheCloseRequest)
{
    bool closedByRequest = false;
    SetModifiers(ssAlt);
    Post(WM_SYSKEYDOWN, VK_F4, LPARAM(1) << 29);
    for (int i = 0; i < 100 && !form.Closed(); ++i) {
        backend->Pump(form);
        closedByRequest = form.Closed();
    }
    EXPECT_TRUE(closedByRequest);
    EXPECT_EQ(keys, (Keys{{VK_F4, ssAlt}}));
}

// A close request: the window system's message and its argument.
class Win32CloseRequestTest : public Win32BackendTest, public ::testing::WithParamInterface<std::pair<UINT, WPARAM>> {};

TEST_P(Win32CloseRequestTest, ClosesTheFormAndEndsTheLoop)
{
    PostMessageW(host->Window(), GetParam().first, GetParam().second, 0);
    RunLoop();
    EXPECT_TRUE(form.Closed());
    // The window itself goes only with the host, after the loop.
    EXPECT_TRUE(IsWindow(host->Window()));
}

INSTANTIATE_TEST_SUITE_P(Requests, Win32CloseRequestTest,
                         ::testing::Values(std::pair<UINT, WPARAM>{WM_CLOSE, 0},
                                           std::pair<UINT, WPARAM>{WM_SYSCOMMAND, SC_CLOSE}),
                         [](const auto& info) { return info.param.first == WM_CLOSE ? "WmClose" : "SysCommandClose"; });

TEST_F(Win32BackendTest, ClosingTheFormFromAKeyStopsTheLoop)
{
    form.OnKeyDown = [this](TObject*, uint16_t& key, TShiftState shift) {
        keys.emplace_back(key, shift);
        if (key == vkEscape)
            form.Close();
    };
    Post(WM_KEYDOWN, vkEscape);
    Post(WM_KEYDOWN, vkReturn);
    RunLoop();
    EXPECT_TRUE(form.Closed());
    EXPECT_EQ(keys, (Keys{{vkEscape, 0}}));
}

TEST_F(Win32BackendTest, TimersTickInsideTheLoop)
{
    int ticks = 0;
    TTimer timer;
    timer.SetInterval(5);
    timer.OnTimer = [&](TObject*) {
        if (++ticks == 3)
            form.Close();
    };
    RunLoop();
    EXPECT_EQ(ticks, 3);
}

TEST_F(Win32BackendTest, PresentAndPaintCopyTheSurfaceAndErasingDoesNothing)
{
    const TPixel back = MakePixel(10, 20, 30);
    // The window is all invalid until its first WM_PAINT.
    UpdateWindow(host->Window());
    form.PaintAll();
    form.Canvas().FillPixels({3, 4, 5, 6}, 0xABCDEF);
    form.Present({0, 0, screen.Width, screen.Height});
    EXPECT_EQ(ScreenPixel(0, 0), back);
    EXPECT_EQ(ScreenPixel(4, 5), 0xABCDEFu);
    EXPECT_EQ(ScreenPixel(screen.Width - 1, screen.Height - 1), back);

    // Erasing leaves the picture alone.
    HDC dc = GetDC(host->Window());
    EXPECT_NE(SendMessageW(host->Window(), WM_ERASEBKGND, WPARAM(dc), 0), 0);
    ReleaseDC(host->Window(), dc);
    EXPECT_EQ(ScreenPixel(4, 5), 0xABCDEFu);

    // WM_PAINT copies just the invalid part: the pixel outside it keeps the
    // colour it had on the screen.
    form.Canvas().FillPixels({0, 0, 40, 40}, 0x123456);
    const RECT invalid{20, 20, 30, 30};
    InvalidateRect(host->Window(), &invalid, TRUE);
    UpdateWindow(host->Window());
    EXPECT_EQ(ScreenPixel(20, 20), 0x123456u);
    EXPECT_EQ(ScreenPixel(29, 29), 0x123456u);
    EXPECT_EQ(ScreenPixel(10, 10), back);
    EXPECT_EQ(ScreenPixel(4, 5), 0xABCDEFu);
}

TEST_F(Win32BackendTest, AtScaleTwoEachLogicalPixelIsATwoByTwoBlock)
{
    MakeWindow(2);
    ASSERT_FALSE(HasFatalFailure());
    RECT r{};
    GetWindowRect(host->Window(), &r);
    EXPECT_EQ(r.right - r.left, screen.Width);
    EXPECT_EQ(r.bottom - r.top, screen.Height);
    EXPECT_EQ(host->Surface().Width(), screen.Width / 2);
    EXPECT_EQ(host->Surface().Height(), screen.Height / 2);

    const TPixel back = MakePixel(10, 20, 30);
    UpdateWindow(host->Window());
    form.PaintAll();
    form.Canvas().FillPixels({3, 4, 4, 5}, 0xABCDEF);
    form.Present({0, 0, INT32_MAX, INT32_MAX});
    for (auto [x, y] : {std::pair{6, 8}, {7, 8}, {6, 9}, {7, 9}})
        EXPECT_EQ(ScreenPixel(x, y), 0xABCDEFu) << x << "," << y;
    for (auto [x, y] : {std::pair{5, 8}, {8, 8}, {6, 7}, {6, 10}})
        EXPECT_EQ(ScreenPixel(x, y), back) << x << "," << y;

    // WM_PAINT shows the enlarged picture too, not the logical one.
    form.Canvas().FillPixels({0, 0, 1, 1}, 0x123456);
    form.Present({0, 0, 1, 1});
    const RECT invalid{0, 0, 20, 20};
    InvalidateRect(host->Window(), &invalid, TRUE);
    UpdateWindow(host->Window());
    EXPECT_EQ(ScreenPixel(1, 1), 0x123456u);
    EXPECT_EQ(ScreenPixel(7, 9), 0xABCDEFu);
    EXPECT_EQ(ScreenPixel(2, 2), back);
}

// After a screen change the window takes the form's new size and scale, and
// the form draws into a logical picture of the new size.
TEST_F(Win32BackendTest, AReshapedWindowTakesTheFormsNewSizeAndScale)
{
    form.BorderStyle = bsSizeable;
    form.WindowState = wsNormal;
    form.Width = 200;
    form.Height = 150;
    MakeWindow(1);
    ASSERT_FALSE(HasFatalFailure());
    form.Width = 150;
    form.Height = 100;
    host->Reshape(form, 3);
    RECT client{};
    GetClientRect(host->Window(), &client);
    EXPECT_EQ(client.right - client.left, 450);
    EXPECT_EQ(client.bottom - client.top, 300);
    EXPECT_EQ(host->Surface().Width(), 150);
    EXPECT_EQ(host->Surface().Height(), 100);
    UpdateWindow(host->Window());
    form.PaintAll();
    form.Canvas().FillPixels({149, 99, 150, 100}, 0xABCDEF);
    form.Present({0, 0, form.Width, form.Height});
    EXPECT_EQ(ScreenPixel(447, 297), 0xABCDEFu);
    EXPECT_EQ(ScreenPixel(449, 299), 0xABCDEFu);
    EXPECT_EQ(ScreenPixel(446, 297), MakePixel(10, 20, 30));
}

// A framed window made smaller than the least size from outside the frame's
// drag, as the X window manager does under Wine, takes that size at once, so
// that Windows and the screen agree on it, and grows back to the least size
// after the form has laid itself out on it.
TEST_F(Win32BackendTest, AFramedWindowMadeTooSmallGrowsBackToTheLeastSize)
{
    form.BorderStyle = bsSizeable;
    form.WindowState = wsNormal;
    form.Width = 500;
    form.Height = 400;
    form.MinimumClient = {300, 250};
    MakeWindow(1);
    ASSERT_FALSE(HasFatalFailure());
    SetWindowPos(host->Window(), nullptr, 0, 0, 120, 90, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT outer{};
    GetWindowRect(host->Window(), &outer);
    EXPECT_EQ(outer.right - outer.left, 120);
    EXPECT_EQ(outer.bottom - outer.top, 90);
    host->Rescale(form, 1);
    for (int i = 0; i < 10; ++i)
        backend->Pump(form);
    RECT client{};
    GetClientRect(host->Window(), &client);
    EXPECT_EQ(client.right - client.left, 300);
    EXPECT_EQ(client.bottom - client.top, 250);
}

TEST_F(Win32BackendTest, TheHiddenPointerStaysHiddenOverTheWindow)
{
    form.SetCursor(crNone);
    EXPECT_TRUE(SendMessageW(host->Window(), WM_SETCURSOR, WPARAM(host->Window()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(GetCursor(), nullptr);
}

TEST_F(Win32BackendTest, TakesTheIconAndIgnoresAnEmptyOne)
{
    TBitmap icon(64, 64);
    icon.Canvas().FillPixels({0, 0, 64, 64}, 0x336699);
    host->SetIcon(icon);
    const auto big = reinterpret_cast<HICON>(SendMessageW(host->Window(), WM_GETICON, ICON_BIG, 0));
    ASSERT_NE(big, nullptr);
    host->SetIcon(TBitmap());
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(host->Window(), WM_GETICON, ICON_BIG, 0)), big);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(big, &info));
    BITMAP bm{};
    GetObjectW(info.hbmColor, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 64);
    EXPECT_EQ(bm.bmHeight, 64);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
}

// A backend whose wait for messages fails, as a wait on a broken queue
// would; after many waits it closes the form itself, so that a loop that
// kept going ends the test rather than spinning.
class FailingWaitBackend : public TWin32Backend {
public:
    explicit FailingWaitBackend(TForm& form) : form_(form) {}
    int Waits = 0;

protected:
    DWORD WaitForMessages(DWORD) override
    {
        if (++Waits == 1000)
            form_.Close();
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }

private:
    TForm& form_;
};

// A small form on a host of its own, for the loop's waits.
class Win32BackendWaitTest : public testing::Test {
protected:
    void SetUp() override
    {
        form.Width = 64;
        form.Height = 48;
        form.AttachHost(&host);
    }
    void TearDown() override { form.AttachHost(nullptr); }

    TForm form;
    FakeWindowHost host{64, 48};
};

TEST_F(Win32BackendWaitTest, AFailedWaitEndsTheLoopAsTheWindowSystemStopping)
{
    FailingWaitBackend backend(form);
    EXPECT_FALSE(backend.Run(form, host));
    EXPECT_EQ(backend.Waits, 1);
    EXPECT_TRUE(form.Closed());
}

// A backend whose first wait runs out while a message arrives, as one may
// just after the wait ends, and whose second reports it.
class TimedOutWaitBackend : public TWin32Backend {
public:
    explicit TimedOutWaitBackend(TForm& form) : form_(form) {}
    int Waits = 0;
    bool StillQueued = false;

protected:
    DWORD WaitForMessages(DWORD) override
    {
        if (++Waits == 1) {
            PostThreadMessageW(GetCurrentThreadId(), WM_APP, 0, 0);
            return WAIT_TIMEOUT;
        }
        MSG msg;
        StillQueued = PeekMessageW(&msg, nullptr, WM_APP, WM_APP, PM_REMOVE);
        form_.Close();
        return WAIT_OBJECT_0;
    }

private:
    TForm& form_;
};

TEST_F(Win32BackendWaitTest, AWaitThatRanOutLeavesTheQueueUnasked)
{
    TimedOutWaitBackend backend(form);
    EXPECT_TRUE(backend.Run(form, host));
    EXPECT_EQ(backend.Waits, 2);
    EXPECT_TRUE(backend.StillQueued);
}

}  // namespace
