#include "KeyCodes.h"
#include "LoopWatchdog.h"
#include "TControl.h"
#include "TForm.h"
#include "TSdlBackend.h"
#include "TSdlWindowHost.h"
#include "TTimer.h"
#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// SDL cannot give a window's icon back, so this program stands in for
// SDL_SetWindowIcon: it keeps a copy of every icon handed to a window, as
// 0xAARRGGBB pixels, and passes the icon on to SDL's own function.
struct GivenIcon {
    SDL_Window* Window = nullptr;
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;
};
static std::vector<GivenIcon> givenIcons;

extern "C" void SDL_SetWindowIcon(SDL_Window* window, SDL_Surface* icon)
{
    if (icon) {
        GivenIcon given{window, icon->w, icon->h, {}};
        if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(icon, SDL_PIXELFORMAT_ARGB8888, 0)) {
            for (int y = 0; y < argb->h; ++y) {
                const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
                given.Pixels.insert(given.Pixels.end(), row, row + argb->w);
            }
            SDL_FreeSurface(argb);
        }
        givenIcons.push_back(std::move(given));
    }
    using SetIcon = void (*)(SDL_Window*, SDL_Surface*);
    static const auto sdl = reinterpret_cast<SetIcon>(dlsym(RTLD_NEXT, "SDL_SetWindowIcon"));
    if (sdl)
        sdl(window, icon);
}

namespace {

// A real SDL window on the offscreen driver, attached to a bare form.
class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        backend = std::make_unique<TSdlBackend>();
        ASSERT_TRUE(backend->Ok()) << SDL_GetError();
        screen = backend->PrimaryScreen();
        form.Caption = "Stakora";
        form.Color = RGB(10, 20, 30);
        form.Width = screen.Width;
        form.Height = screen.Height;
        form.BorderStyle = bsNone;
        form.WindowState = wsMaximized;
        form.OnKeyDown = [this](TObject*, uint16_t& key, TShiftState shift) { keys.emplace_back(key, shift); };
        auto w = backend->CreateWindow(form, 1);
        ASSERT_NE(w, nullptr) << SDL_GetError();
        host.reset(static_cast<TSdlWindowHost*>(w.release()));
        form.AttachHost(host.get());
    }

    void TearDown() override
    {
        form.AttachHost(nullptr);
        host.reset();
        backend.reset();
    }

    static void PushKey(SDL_Scancode scancode, SDL_Keycode keycode, uint16_t mod = KMOD_NONE, uint8_t repeat = 0)
    {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.repeat = repeat;
        e.key.keysym.scancode = scancode;
        e.key.keysym.sym = keycode;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }

    void PushWindowEvent(SDL_WindowEventID event)
    {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        e.window.windowID = SDL_GetWindowID(host->Window());
        SDL_PushEvent(&e);
    }

    static void PushQuit()
    {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    }

    // The backend's loop, which must end by itself in every test.
    void RunLoop()
    {
        LoopWatchdog watchdog("the SDL backend's event loop", LoopWatchdog::Limit, PushQuit);
        backend->Run(form, *host);
    }

    TPixel WindowPixel(int x, int y)
    {
        SDL_Surface* s = SDL_GetWindowSurface(host->Window());
        return static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFF;
    }

    // Replaces the window with one that shows the form at another scale.
    void Rehost(int32_t scale)
    {
        form.AttachHost(nullptr);
        host.reset();
        auto w = backend->CreateWindow(form, scale);
        ASSERT_NE(w, nullptr) << SDL_GetError();
        host.reset(static_cast<TSdlWindowHost*>(w.release()));
        form.AttachHost(host.get());
    }

    // Replaces the window with a framed one of the form at the given size.
    void RehostFramed(int32_t width, int32_t height, int32_t scale)
    {
        form.BorderStyle = bsSizeable;
        form.WindowState = wsNormal;
        form.Width = width;
        form.Height = height;
        Rehost(scale);
    }

    std::unique_ptr<TSdlBackend> backend;
    std::unique_ptr<TSdlWindowHost> host;
    TScreen screen;
    TForm form;
    std::vector<std::pair<uint16_t, TShiftState>> keys;
};

TEST_F(SdlBackendTest, ABorderlessMaximisedFormIsAFullScreenWindowOverThePrimaryScreen)
{
    EXPECT_GT(screen.Width, 0);
    EXPECT_GT(screen.Height, 0);
    EXPECT_STREQ(SDL_GetWindowTitle(host->Window()), "Stakora");
    const uint32_t flags = SDL_GetWindowFlags(host->Window());
    EXPECT_TRUE(flags & SDL_WINDOW_BORDERLESS);
    // The desktop's full-screen state, never a change of the screen's mode.
    EXPECT_EQ(flags & SDL_WINDOW_FULLSCREEN_DESKTOP, uint32_t(SDL_WINDOW_FULLSCREEN_DESKTOP));
    EXPECT_FALSE(flags & SDL_WINDOW_INPUT_GRABBED);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    int w = 0, h = 0;
    SDL_GetWindowSize(host->Window(), &w, &h);
    EXPECT_EQ(w, screen.Width);
    EXPECT_EQ(h, screen.Height);
}

TEST_F(SdlBackendTest, TheFormDrawsStraightIntoTheWindowSurface)
{
    ASSERT_TRUE(host->Direct());
    EXPECT_EQ(host->Surface().Width(), screen.Width);
    EXPECT_EQ(host->Surface().Height(), screen.Height);
    form.PaintAll();
    form.Canvas().FillPixels({3, 4, 5, 6}, 0xABCDEF);
    form.Present({0, 0, screen.Width, screen.Height});
    EXPECT_EQ(WindowPixel(0, 0), MakePixel(10, 20, 30));
    EXPECT_EQ(WindowPixel(screen.Width - 1, screen.Height - 1), MakePixel(10, 20, 30));
    EXPECT_EQ(WindowPixel(4, 5), 0xABCDEFu);
}

TEST_F(SdlBackendTest, AScaledWindowShowsEachPixelOfTheFormAsABlock)
{
    Rehost(2);
    ASSERT_FALSE(host->Direct());
    EXPECT_EQ(host->Surface().Width(), screen.Width / 2);
    EXPECT_EQ(host->Surface().Height(), screen.Height / 2);
    form.PaintAll();
    form.Canvas().FillPixels({3, 4, 5, 6}, 0xABCDEF);
    form.Present({0, 0, screen.Width, screen.Height});
    for (const auto& [x, y] : {std::pair{6, 8}, {9, 8}, {6, 11}, {9, 11}})
        EXPECT_EQ(WindowPixel(x, y), 0xABCDEFu) << x << "," << y;
    for (const auto& [x, y] : {std::pair{5, 8}, {10, 8}, {6, 7}, {6, 12}, {0, 0}, {screen.Width - 1, screen.Height - 1}})
        EXPECT_EQ(WindowPixel(x, y), MakePixel(10, 20, 30)) << x << "," << y;
}

TEST_F(SdlBackendTest, AFormWithABorderIsAWindowOfItsSizeTimesTheScale)
{
    RehostFramed(200, 150, 2);
    const uint32_t flags = SDL_GetWindowFlags(host->Window());
    EXPECT_FALSE(flags & (SDL_WINDOW_BORDERLESS | SDL_WINDOW_FULLSCREEN));
    int w = 0, h = 0;
    SDL_GetWindowSize(host->Window(), &w, &h);
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 300);
    EXPECT_EQ(host->Surface().Width(), 200);
}

// Fills its rectangle with the colour it is given.
class Patch : public TControl {
public:
    explicit Patch(TForm* form) : TControl(form) { SetParent(form); }
    void Paint() override { Canvas().FillPixels(Canvas().ClipRect(), Colour); }
    TPixel Colour = 0;
};

// A window manager may apply full screen late, or the screen's mode may
// change: the window's size changes and SDL gives it a new surface, which
// every paint from then on must go to, a control's own repaint too.
TEST_F(SdlBackendTest, AScaledWindowThatChangesSizeIsPaintedInItsNewSurface)
{
    RehostFramed(200, 150, 2);
    Patch patch(&form);
    patch.SetBounds(3, 4, 5, 6);
    patch.Opaque = true;
    form.PaintAll();
    form.Present({0, 0, INT32_MAX, INT32_MAX});
    SDL_SetWindowSize(host->Window(), 500, 360);
    for (const TPixel colour : {TPixel(0x112233), TPixel(0xABCDEF)}) {
        patch.Colour = colour;
        patch.Repaint();
    }
    EXPECT_EQ(host->Surface().Width(), 250);
    for (const auto& [x, y] : {std::pair{6, 8}, {15, 19}})
        EXPECT_EQ(WindowPixel(x, y), 0xABCDEFu) << x << "," << y;
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

// After a screen change the window takes the form's new size and scale, and
// the form draws into a logical picture of the new size.
TEST_F(SdlBackendTest, AReshapedWindowTakesTheFormsNewSizeAndScale)
{
    form.BorderStyle = bsSizeable;
    form.WindowState = wsNormal;
    form.Width = 200;
    form.Height = 150;
    Rehost(1);
    form.PaintAll();
    form.Width = 150;
    form.Height = 100;
    host->Reshape(form, 3);
    int w = 0, h = 0;
    SDL_GetWindowSize(host->Window(), &w, &h);
    EXPECT_EQ(w, 450);
    EXPECT_EQ(h, 300);
    EXPECT_EQ(host->Scale(), 3);
    EXPECT_EQ(host->Surface().Width(), 150);
    EXPECT_EQ(host->Surface().Height(), 100);
    form.PaintAll();
    form.Canvas().FillPixels({149, 99, 150, 100}, 0xABCDEF);
    form.Present({0, 0, form.Width, form.Height});
    EXPECT_EQ(WindowPixel(447, 297), 0xABCDEFu);
    EXPECT_EQ(WindowPixel(449, 299), 0xABCDEFu);
    EXPECT_EQ(WindowPixel(446, 297), MakePixel(10, 20, 30));
    EXPECT_EQ(WindowPixel(0, 0), MakePixel(10, 20, 30));
}

TEST_F(SdlBackendTest, DeliversEveryPendingKeyAndEndsOnQuit)
{
    PushKey(SDL_SCANCODE_2, SDLK_AT, KMOD_LSHIFT);
    PushKey(SDL_SCANCODE_KP_1, SDLK_KP_1, KMOD_NUM);
    PushKey(SDL_SCANCODE_KP_4, SDLK_KP_4);
    PushKey(SDL_SCANCODE_UNKNOWN, SDLK_UNKNOWN);  // no code: not delivered
    PushKey(SDL_SCANCODE_APPLICATION, SDLK_APPLICATION);
    PushKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_LCTRL);
    PushQuit();
    RunLoop();
    EXPECT_TRUE(form.Closed());
    EXPECT_EQ(keys, (std::vector<std::pair<uint16_t, TShiftState>>{
                        {vk2, ssShift}, {vkNumpad1, 0}, {vkLeft, 0}, {vkApps, 0}, {vkEscape, ssCtrl}}));
}

// SDL marks the presses the window system repeats for a held key; the form
// gets them with ssRepeat, beside the modifiers.
TEST_F(SdlBackendTest, RepeatedKeysReachTheFormMarked)
{
    PushKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    PushKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, 1);
    PushKey(SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_LSHIFT, 1);
    PushKey(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, 2);
    PushQuit();
    backend->Run(form, *host);
    EXPECT_EQ(keys, (std::vector<std::pair<uint16_t, TShiftState>>{
                        {vkEscape, 0}, {vkEscape, ssRepeat}, {vkLeft, ssShift | ssRepeat}, {vkReturn, ssRepeat}}));
}

// The window losing the keyboard focus deactivates the form, as minimising
// or hiding it also takes the focus; the other window events do not.
TEST_F(SdlBackendTest, LosingTheFocusDeactivatesTheForm)
{
    const struct {
        SDL_WindowEventID event;
        int deactivations;
    } cases[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, 1}, {SDL_WINDOWEVENT_FOCUS_GAINED, 0}, {SDL_WINDOWEVENT_SHOWN, 0},
        {SDL_WINDOWEVENT_ENTER, 0},      {SDL_WINDOWEVENT_LEAVE, 0},        {SDL_WINDOWEVENT_MOVED, 0},
    };
    form.AttachHost(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.event));
        // A form of its own for each event, as the loop ends by closing it.
        TForm probe;
        probe.AttachHost(host.get());
        int deactivations = 0;
        probe.OnDeactivate = [&](TObject* sender) {
            EXPECT_EQ(sender, &probe);
            ++deactivations;
        };
        PushWindowEvent(c.event);
        PushQuit();
        backend->Run(probe, *host);
        EXPECT_EQ(deactivations, c.deactivations);
        probe.AttachHost(nullptr);
    }
}

TEST_F(SdlBackendTest, ClosingTheFormFromAKeyStopsTheLoop)
{
    form.OnKeyDown = [this](TObject*, uint16_t& key, TShiftState shift) {
        keys.emplace_back(key, shift);
        if (key == vkEscape)
            form.Close();
    };
    PushKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    PushKey(SDL_SCANCODE_RETURN, SDLK_RETURN);
    RunLoop();
    EXPECT_TRUE(form.Closed());
    EXPECT_EQ(keys.size(), 1u);
    // The key pressed after closing stays in the queue; take it out for the next test.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

TEST_F(SdlBackendTest, AnExposureRepaintsTheWholeWindow)
{
    int paints = 0;
    form.OnPaint = [&](TObject*) { ++paints; };
    SDL_FillRect(SDL_GetWindowSurface(host->Window()), nullptr, 0);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    e.window.windowID = SDL_GetWindowID(host->Window());
    SDL_PushEvent(&e);
    PushQuit();
    RunLoop();
    EXPECT_GE(paints, 1);
    EXPECT_EQ(WindowPixel(screen.Width / 2, screen.Height / 2), MakePixel(10, 20, 30));
}

TEST_F(SdlBackendTest, TimersTickInsideTheLoop)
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

TEST_F(SdlBackendTest, TakesAnIconWithoutAlpha)
{
    // A picture without alpha is opaque; one with alpha keeps it.
    const struct {
        TPixel given;
        uint32_t got;
    } table[] = {{0x336699, 0xFF336699}, {0x80336699, 0x80336699}};
    for (const auto& row : table) {
        SCOPED_TRACE(::testing::Message() << std::hex << row.given);
        TBitmap icon(64, 48);
        icon.Canvas().FillPixels({0, 0, 64, 48}, row.given);
        icon.SetPixel(5, 7, (row.given & 0xFF000000u) | 0x00FF00u);
        givenIcons.clear();
        host->SetIcon(icon);
        ASSERT_EQ(givenIcons.size(), 1u);
        const GivenIcon& got = givenIcons[0];
        EXPECT_EQ(got.Window, host->Window());
        ASSERT_EQ(got.Width, 64);
        ASSERT_EQ(got.Height, 48);
        ASSERT_EQ(got.Pixels.size(), 64u * 48u);
        EXPECT_EQ(got.Pixels[7 * 64 + 5], (row.got & 0xFF000000u) | 0x00FF00u);
        EXPECT_EQ(got.Pixels[0], row.got);
        EXPECT_EQ(got.Pixels[64 * 48 - 1], row.got);
    }
    givenIcons.clear();
    host->SetIcon(TBitmap());
    EXPECT_TRUE(givenIcons.empty()) << "an empty picture reached the window";
}

struct ComposeCase {
    const char* drivers;  // SDL_VIDEODRIVER, or nullptr for none
    const char* player;   // the player's XCOMPOSEFILE, or nullptr for none
    const char* after;    // XCOMPOSEFILE once the backend has started, or nullptr
};

// The empty compose table saves start-up on X11 only, and never replaces the
// player's own; on Wayland it would only make the keyboard library complain.
TEST(SdlBackendComposeTest, SavesTheComposeTableOnlyOnX11AndNeverOverThePlayers)
{
    const ComposeCase cases[] = {
        {nullptr, nullptr, "/dev/null"},
        {"x11", nullptr, "/dev/null"},
        {"x11,wayland", nullptr, "/dev/null"},
        {nullptr, "/home/player/.XCompose", "/home/player/.XCompose"},
        {"x11", "/home/player/.XCompose", "/home/player/.XCompose"},
        {"wayland", nullptr, nullptr},
        {"wayland,x11", nullptr, nullptr},
        {"wayland", "/home/player/.XCompose", "/home/player/.XCompose"},
        {"offscreen", nullptr, nullptr},
    };
    for (const ComposeCase& c : cases) {
        SCOPED_TRACE(std::string(c.drivers ? c.drivers : "(no driver)") + ", " + (c.player ? c.player : "(no file)"));
        // A display that cannot be opened: only what happens before SDL starts matters.
        setenv("DISPLAY", ":65000", 1);
        setenv("WAYLAND_DISPLAY", "stakora-test-none", 1);
        c.drivers ? setenv("SDL_VIDEODRIVER", c.drivers, 1) : unsetenv("SDL_VIDEODRIVER");
        c.player ? setenv("XCOMPOSEFILE", c.player, 1) : unsetenv("XCOMPOSEFILE");
        ::testing::internal::CaptureStderr();
        {
            TSdlBackend backend;
        }
        ::testing::internal::GetCapturedStderr();
        const char* after = std::getenv("XCOMPOSEFILE");
        if (c.after)
            EXPECT_STREQ(after, c.after);
        else
            EXPECT_EQ(after, nullptr) << after;
    }
}

}  // namespace
