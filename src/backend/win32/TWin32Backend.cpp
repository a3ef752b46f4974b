#include "TWin32Backend.h"
#include "EventLoopPass.h"
#include "ShowText.h"
#include "TApplication.h"
#include "TForm.h"
#include "TWin32Pads.h"
#include "TWin32WindowHost.h"
#include "TWindowPlacement.h"
#include <climits>

namespace {

constexpr wchar_t kClassName[] = L"Stakora";
// The icon in the program's resources; test programs have none.
constexpr int kIconResource = 1;

// The pads of the running loop, for the window's messages.
TWin32Pads* runningPads = nullptr;

TWin32WindowHost* HostOf(HWND hwnd)
{
    return reinterpret_cast<TWin32WindowHost*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

}  // namespace

TWin32Backend::TWin32Backend()
{
    instance_ = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance_;
    wc.hIcon = LoadIconW(instance_, MAKEINTRESOURCEW(kIconResource));
    wc.lpszClassName = kClassName;
    // No background brush and no pointer: the surface covers the whole
    // window, and WM_SETCURSOR decides the pointer.
    class_ = RegisterClassExW(&wc);
    ok_ = class_ != 0;
}

TWin32Backend::~TWin32Backend()
{
    if (class_)
        UnregisterClassW(kClassName, instance_);
}

TScreen TWin32Backend::PrimaryScreen()
{
    // Once there is a window, the screen is the monitor it is on.
    HWND window = window_ && IsWindow(window_) ? window_ : nullptr;
    TRect r{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (HMONITOR monitor = window ? MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST) : nullptr) {
        MONITORINFO info{};
        info.cbSize = sizeof info;
        if (GetMonitorInfoW(monitor, &info))
            r = {info.rcMonitor.left, info.rcMonitor.top, info.rcMonitor.right, info.rcMonitor.bottom};
    }
    return {r.Width(), r.Height()};
}

std::unique_ptr<TWindowHost> TWin32Backend::CreateWindow(TForm& form, int32_t scale)
{
    if (!ok_)
        return nullptr;
    DWORD style = 0;
    const RECT r = TWin32WindowHost::Frame(PlaceWindowOn(form, TWin32WindowHost::Monitor(nullptr, form), scale), style);
    HWND hwnd = CreateWindowExW(WS_EX_APPWINDOW, kClassName, L"", style, r.left, r.top, r.right - r.left,
                                r.bottom - r.top, nullptr, nullptr, instance_, nullptr);
    if (!hwnd)
        return nullptr;
    window_ = hwnd;
    auto host = std::make_unique<TWin32WindowHost>(hwnd, form, scale);
    host->SetCaption(form.Caption);
    ShowWindow(hwnd, SW_SHOW);
    SetForegroundWindow(hwnd);
    return host;
}

TShiftState TWin32Backend::ShiftState()
{
    TShiftState s = 0;
    if (GetKeyState(VK_SHIFT) < 0)
        s |= ssShift;
    if (GetKeyState(VK_MENU) < 0)
        s |= ssAlt;
    if (GetKeyState(VK_CONTROL) < 0)
        s |= ssCtrl;
    return s;
}

LRESULT CALLBACK TWin32Backend::WindowProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    TWin32WindowHost* host = HostOf(hwnd);
    if (!host)
        return DefWindowProcW(hwnd, msg, wparam, lparam);
    TForm& form = host->Form();
    switch (msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        const TShiftState shift = ShiftState();
        // Bit 30 is set when the key was already down: a repeat while held.
        const bool repeat = (lparam & (LPARAM(1) << 30)) != 0;
        if (!form.Closed() && !Application.WindowKey(uint16_t(wparam), shift, repeat))
            form.KeyDown(uint16_t(wparam), shift, repeat);
        // Alt+F4 asks to close the window, which then takes the path of
        // every other close request. Other keys with Alt, and F10, would
        // open the window menu, which this window does not have.
        if (msg == WM_SYSKEYDOWN && wparam == VK_F4 && (shift & ssAlt) && !form.Closed())
            return DefWindowProcW(hwnd, msg, wparam, lparam);
        return 0;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP:
    case WM_CHAR:
    case WM_SYSCHAR:
        return 0;
    case WM_SYSCOMMAND:
        if ((wparam & 0xFFF0) == SC_KEYMENU)
            return 0;
        break;
    case WM_ACTIVATE:
        // Another window came to the front, or this one was minimised.
        if (LOWORD(wparam) == WA_INACTIVE && !form.Closed())
            form.Deactivate();
        break;
    case WM_CLOSE:
        form.Close();
        return 0;
    case WM_DISPLAYCHANGE:
    case WM_DPICHANGED:
        // A new mode, monitor or primary monitor, or a new pixel density,
        // which on the full-screen window's own monitor comes with a new
        // size: the window keeps covering its monitor.
        if (!form.Closed())
            Application.ScreenChanged();
        return 0;
    case WM_DEVICECHANGE:
        // Sent to every top-level window when a device comes or goes.
        if (runningPads && !form.Closed())
            runningPads->DevicesChanged();
        return TRUE;
    case WM_SIZE:
        // The player resized or maximised the framed window, or the game
        // placed it: the game lays itself out on the new size, or shows what
        // it had at the old one.
        if (wparam != SIZE_MINIMIZED && !form.Closed()) {
            host->SizeBitmaps();
            if (!Application.ScreenChanged()) {
                form.PaintAll();
                form.Present({0, 0, INT32_MAX, INT32_MAX});
            }
        }
        return 0;
    case TWin32WindowHost::kGrowMessage:
        if (!form.Closed())
            host->GrowToMinimum();
        return 0;
    case WM_WINDOWPOSCHANGING:
        // Windows would hold every resize to WM_GETMINMAXINFO here. Under
        // Wine that leaves the X window at the smaller size the window
        // manager gave it while Windows thinks it larger, and the picture
        // cut; so the smaller size is taken, and the window grows back from
        // kGrowMessage. The player's drag of the frame is held by
        // WM_GETMINMAXINFO itself and never gets here too small.
        if (GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CAPTION) {
            const auto* pos = reinterpret_cast<const WINDOWPOS*>(lparam);
            const POINT least = host->MinimumTrackSize();
            if (!(pos->flags & SWP_NOSIZE) && (pos->cx < least.x || pos->cy < least.y))
                return 0;
        }
        break;
    case WM_GETMINMAXINFO:
        if (GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CAPTION)
            reinterpret_cast<MINMAXINFO*>(lparam)->ptMinTrackSize = host->MinimumTrackSize();
        return 0;
    case WM_ERASEBKGND:
        // The surface covers the whole window; erasing first would flicker.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        if (HDC dc = BeginPaint(hwnd, &ps)) {
            host->Blit(dc, {ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right, ps.rcPaint.bottom});
            EndPaint(hwnd, &ps);
        }
        return 0;
    }
    case WM_SETCURSOR:
        if (LOWORD(lparam) == HTCLIENT && !host->CursorVisible()) {
            SetCursor(nullptr);
            return TRUE;
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wparam, lparam);
}

void TWin32Backend::ShowFailure(const std::string& line) { ShowFailureLine(line); }

void TWin32Backend::Dispatch(TForm& form)
{
    MSG msg;
    while (!form.Closed() && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            form.Close();
            return;
        }
        // No TranslateMessage: the game reads key codes, never characters,
        // and characters made from Alt combinations would only beep.
        DispatchMessageW(&msg);
    }
}

bool TWin32Backend::Pump(TForm& form)
{
    EventLoopPass(form, [&] { Dispatch(form); });
    return !form.Closed();
}

bool TWin32Backend::Run(TForm& form, TWindowHost&)
{
    TWin32Pads pads(form, std::make_unique<TSystemXInput>());
    runningPads = &pads;
    // A wait that ran out brought no message, and the queue is not asked
    // again: under Wine each look at it is a call to the Wine server, and a
    // pad's readings run on timers alone.
    bool messages = true;
    for (;;) {
        const int32_t sleep = EventLoopPass(form, [&] {
            if (messages)
                Dispatch(form);
        });
        if (form.Closed())
            break;
        messages = true;
        if (sleep == 0)
            continue;
        const DWORD woke = WaitForMessages(sleep == kSleepUntilEvent ? INFINITE : DWORD(sleep));
        // A wait that fails returns at once, and the loop would spin on it;
        // without it the program can neither be played nor closed.
        if (woke == WAIT_FAILED) {
            form.Close();
            runningPads = nullptr;
            return false;
        }
        messages = woke != WAIT_TIMEOUT;
    }
    runningPads = nullptr;
    return true;
}

DWORD TWin32Backend::WaitForMessages(DWORD milliseconds)
{
    return MsgWaitForMultipleObjectsEx(0, nullptr, milliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}
