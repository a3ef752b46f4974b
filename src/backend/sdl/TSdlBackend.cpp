#include "TSdlBackend.h"
#include "EventLoopPass.h"
#include "PrimaryBounds.h"
#include "SdlKeyMap.h"
#include "TApplication.h"
#include "TForm.h"
#include "TSdlPads.h"
#include "TSdlWindowHost.h"
#include "TWindowPlacement.h"
#include "X11DisplayLoss.h"
#include "X11LateWakeup.h"
#include "X11FullScreen.h"
#include "X11InputWait.h"
#include "X11ScreenChange.h"
#include <SDL.h>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// How an environment variable that names a display is set, for messages.
std::string Describe(const char* name)
{
    const char* value = std::getenv(name);
    if (!value)
        return std::string(name) + " not set";
    return std::string(name) + "=" + value;
}

// The desktop window systems this SDL was built with, X11 first as SDL
// itself prefers it, as a list for SDL's video driver hint. Where SDL has
// neither, the empty list leaves SDL's own choice.
std::string DesktopDrivers()
{
    std::string list;
    for (const char* wanted : {"x11", "wayland"}) {
        for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
            if (std::strcmp(SDL_GetVideoDriver(i), wanted) == 0) {
                list += list.empty() ? wanted : std::string(",") + wanted;
                break;
            }
        }
    }
    return list;
}

// SDL tries X11 first unless told otherwise, and it needs a display for it.
bool WillRunOnX11()
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        return false;
    const char* drivers = std::getenv("SDL_VIDEODRIVER");
    if (!drivers || !*drivers)
        return true;
    const char* end = std::strchr(drivers, ',');
    const std::string_view first(drivers, end ? size_t(end - drivers) : std::strlen(drivers));
    return first == "x11";
}

}  // namespace

TSdlBackend::TSdlBackend()
{
    // On Wayland, libdecor would load its plugins (and complain when there
    // are none) to draw a title bar that a full-screen window never shows.
    SDL_SetHint(SDL_HINT_VIDEO_WAYLAND_ALLOW_LIBDECOR, "0");
    // Other windows may come to the front without the game giving up the
    // full-screen state.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // A puzzle game has no business keeping the screen awake or holding on
    // to the pointer.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    SDL_SetHint(SDL_HINT_GRAB_KEYBOARD, "0");
    // SDL opens an X input method whatever the program reads, and Xlib then
    // parses the locale's whole table of compose sequences: over half a
    // megabyte and several milliseconds of start-up for text the game never
    // takes. Key presses are untouched by it. Wayland's keyboard library
    // complains of an empty table instead, and a player's own table wins.
    if (WillRunOnX11())
        setenv("XCOMPOSEFILE", "/dev/null", 0);
    // The desktop matches a window to its menu entry, and so to its icon, by
    // these names. SDL would take the X11 class from /proc, which a chroot may
    // lack. A player's own setting wins.
    setenv("SDL_VIDEO_X11_WMCLASS", "stakora", 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", STAKORA_APP_ID, 0);
    // Without a display SDL would fall back to its offscreen driver, and the
    // game would run on where nobody can see or end it. So only the desktop's
    // window systems are tried, unless a driver is asked for by name, as the
    // tests ask for the offscreen one.
    const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const std::string named = hint ? hint : "";
    const std::string desktop = named.empty() ? DesktopDrivers() : "";
    if (!desktop.empty())
        SDL_SetHint(SDL_HINT_VIDEODRIVER, desktop.c_str());
    // SDL_Quit puts back the X error handler that SDL_Init found, before it
    // reads the last errors from the server; the filter must be that one.
    // Where SDL ends up on another window system, Xlib never calls it.
    InstallX11LateWakeupFilter();
    ok_ = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (!ok_) {
        if (!named.empty())
            std::fprintf(stderr, "stakora: cannot start the video driver '%s': %s\n", named.c_str(), SDL_GetError());
        else if (desktop == "x11,wayland")
            std::fprintf(stderr, "stakora: cannot open a display: tried X11 (%s) and Wayland (%s)\n",
                         Describe("DISPLAY").c_str(), Describe("WAYLAND_DISPLAY").c_str());
        else
            std::fprintf(stderr, "stakora: cannot start the window system: %s\n", SDL_GetError());
        return;
    }
    // On X11 the window surface would otherwise be a GL texture, and bringing
    // up GL costs far more than the copy it saves for a mostly still picture.
    // Drivers without a plain framebuffer need the texture, so they keep it.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "offscreen") == 0))
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL leaves a lost X server to Xlib, whose exit() would hang in the
    // window's destructor, waiting for the server that is gone.
    if (driver && std::strcmp(driver, "x11") == 0)
        InstallX11DisplayLossHandler();
    // Key presses are all the game reads; composed text would only wake the
    // input method.
    SDL_StopTextInput();
}

TSdlBackend::~TSdlBackend()
{
    if (ok_)
        SDL_Quit();
}

TScreen TSdlBackend::PrimaryScreen()
{
    SDL_Rect b{};
    if (!ok_ || !WindowMonitorBounds(SDL_GetWindowFromID(windowId_), b))
        return {};
    return {b.w, b.h};
}

std::unique_ptr<TWindowHost> TSdlBackend::CreateWindow(TForm& form, int32_t scale)
{
    SDL_Rect b{};
    if (!ok_ || !PrimaryBounds(nullptr, b))
        return nullptr;
    const SDL_Rect m = TSdlWindowHost::Monitor(nullptr, form, b);
    const TWindowPlacement p = PlaceWindowOn(form, Bounds(m.x - b.x, m.y - b.y, m.w, m.h), scale);
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool x11 = driver && std::strcmp(driver, "x11") == 0;
    uint32_t flags = p.Bordered ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_BORDERLESS;
    // The desktop's own full-screen state, not a mode switch: a window
    // manager then keeps its panels below the window, and a Wayland
    // compositor, where a window cannot place itself, gives it the output.
    // On X11 the screen-sized window is marked before it maps.
    if (p.FullScreen)
        flags |= x11 ? SDL_WINDOW_HIDDEN : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (p.Maximized)
        flags |= SDL_WINDOW_MAXIMIZED;
    SDL_Window* w = SDL_CreateWindow(form.Caption.c_str(), b.x + p.Client.Left, b.y + p.Client.Top, p.Client.Width(),
                                     p.Client.Height(), flags);
    if (!w)
        return nullptr;
    windowId_ = SDL_GetWindowID(w);
    if (flags & SDL_WINDOW_HIDDEN) {
        MarkX11FullScreenBeforeMap(w);
        SDL_ShowWindow(w);
    }
    if (p.Bordered)
        SDL_SetWindowMinimumSize(w, std::max(1, form.MinimumClient.Width), std::max(1, form.MinimumClient.Height));
    if (x11) {
        WatchX11ScreenChanges(w);
        ForgiveX11LateWakeupsTo(w);
    }
    return std::make_unique<TSdlWindowHost>(w, scale, p.FullScreen);
}

int TSdlBackend::Wait(SDL_Event& event, int32_t sleep)
{
    // SDL reads the pads only when asked, and its own wait would then look
    // every millisecond; the loop sleeps on the pads' devices and the X
    // server's connection instead, and has SDL read the pads only when one
    // reports, so a key press and a pad's press both end the wait at once.
    if (pads_ && pads_->Connected()) {
        if (SDL_PollEvent(&event))
            return 1;
        if (!SDL_WasInit(SDL_INIT_EVENTS))
            return -1;
        bool queued = false;
        const int fd = X11InputFd(SDL_GetWindowFromID(windowId_), queued);
        if (!queued)
            pads_->Wait(fd, sleep == kSleepUntilEvent ? -1 : sleep);
        return SDL_PollEvent(&event);
    }
    if (sleep == kSleepUntilEvent)
        return SDL_WaitEvent(&event) == 1 ? 1 : -1;
    const int got = sleep == 0 ? SDL_PollEvent(&event) : SDL_WaitEventTimeout(&event, sleep);
    // A timeout and an error look alike here. The error that matters is an
    // event queue that has been shut down, and SDL can tell us that; the
    // timers would otherwise tick on in a game nobody can reach.
    if (got == 0 && !SDL_WasInit(SDL_INIT_EVENTS))
        return -1;
    return got;
}

void TSdlBackend::Dispatch(TForm& form, const SDL_Event& e)
{
    switch (e.type) {
    case SDL_QUIT:
        form.Close();
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
            form.Close();
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                   (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && !Application.ScreenChanged())) {
            // A window manager resizes a full-screen window when the screen
            // changes, and the player resizes a framed one; the game then
            // lays itself out again, which repaints. Any other new size only
            // shows more or less of it.
            form.PaintAll();
            form.Present({0, 0, INT32_MAX, INT32_MAX});
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            form.Deactivate();
        }
        break;
    case SDL_DISPLAYEVENT:
        Application.ScreenChanged();
        break;
    case SDL_SYSWMEVENT:
        if (IsX11ScreenChange(e))
            Application.ScreenChanged();
        break;
    case SDL_KEYDOWN:
        if (const uint16_t key = VirtualKeyFromSdl(e.key.keysym.scancode, e.key.keysym.sym, e.key.keysym.mod)) {
            const TShiftState shift = ShiftStateFromSdl(e.key.keysym.mod);
            if (!Application.WindowKey(key, shift, e.key.repeat != 0))
                form.KeyDown(key, shift, e.key.repeat != 0);
        }
        break;
    default:
        if (pads_)
            pads_->Handle(e);
        break;
    }
}

std::string TSdlBackend::LastError() const { return SDL_GetError(); }

bool TSdlBackend::Run(TForm& form, TWindowHost&)
{
    // The pads are taken while the form can receive their keys.
    pads_ = std::make_unique<TSdlPads>(form);
    int32_t sleep = SleepUntilNextTimer();
    while (!form.Closed()) {
        SDL_Event event;
        const int got = Wait(event, sleep);
        if (got < 0) {
            // Without events the program can neither be played nor closed.
            form.Close();
            pads_.reset();
            return false;
        }
        sleep = EventLoopPass(form, [&] {
            if (got == 0)
                return;
            Dispatch(form, event);
            while (!form.Closed() && SDL_PollEvent(&event))
                Dispatch(form, event);
        });
    }
    pads_.reset();
    return true;
}
