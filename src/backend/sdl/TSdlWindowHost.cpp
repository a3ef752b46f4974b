#include "TSdlWindowHost.h"
#include "IconPixels.h"
#include "PrimaryBounds.h"
#include "TForm.h"
#include "TWindowPlacement.h"
#include "X11FullScreen.h"
#include <SDL.h>
#include <algorithm>
#include <cstring>
#include <vector>

SDL_Rect TSdlWindowHost::Monitor(SDL_Window* window, const TForm& form, const SDL_Rect& primary)
{
    SDL_Rect r = primary;
    const TRect& b = form.WindowBounds;
    if (form.BorderStyle != bsNone && !b.IsEmpty()) {
        const int64_t x = int64_t(primary.x) + b.Left + b.Width() / 2;
        const int64_t y = int64_t(primary.y) + b.Top + b.Height() / 2;
        if (!MonitorAt(window, int(TRect::Saturate(x)), int(TRect::Saturate(y)), r))
            r = primary;
    } else if (window && !WindowMonitorBounds(window, r)) {
        r = primary;
    }
    return r;
}

TSdlWindowHost::TSdlWindowHost(SDL_Window* window, int32_t scale, bool fullScreen)
    : window_(window), pixels_(scale), fullScreen_(fullScreen)
{
    Acquire();
}

TSdlWindowHost::~TSdlWindowHost() { SDL_DestroyWindow(window_); }

void TSdlWindowHost::Acquire()
{
    // SDL replaces the surface when the window changes size, so ask each time
    // and follow it; the call is cheap while the surface stays valid.
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    const TBitmap& physical = pixels_.Physical();
    if (s == surface_ && (!s || (s->pixels == surfacePixels_ && s->w == physical.Width() && s->h == physical.Height())))
        return;
    surface_ = s;
    surfacePixels_ = s ? s->pixels : nullptr;
    SurfaceReplaced();
    if (!s) {
        direct_ = false;
        pixels_.SetSize(0, 0);
        return;
    }
    direct_ = s->format->format == SDL_PIXELFORMAT_XRGB8888 && s->pitch % 4 == 0;
    if (direct_)
        pixels_.Wrap(static_cast<TPixel*>(s->pixels), s->w, s->h, s->pitch / 4);
    else
        pixels_.SetSize(s->w, s->h);
}

TBitmap& TSdlWindowHost::Surface()
{
    Acquire();
    return pixels_.Logical();
}

void TSdlWindowHost::Present(const TRect& rect)
{
    Acquire();
    if (!surface_)
        return;
    const TRect r = pixels_.Show(rect);
    if (r.IsEmpty())
        return;
    if (!direct_) {
        const SDL_PixelFormat* f = surface_->format;
        const TBitmap& physical = pixels_.Physical();
        auto* dst = static_cast<uint8_t*>(surface_->pixels) + std::ptrdiff_t(r.Top) * surface_->pitch +
                    std::ptrdiff_t(r.Left) * f->BytesPerPixel;
        SDL_ConvertPixels(r.Width(), r.Height(), SDL_PIXELFORMAT_XRGB8888, physical.ScanLine(r.Top) + r.Left,
                          physical.Stride() * 4, f->format, dst, surface_->pitch);
    }
    const SDL_Rect sr{r.Left, r.Top, r.Width(), r.Height()};
    SDL_UpdateWindowSurfaceRects(window_, &sr, 1);
}

void TSdlWindowHost::SetCursorVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void TSdlWindowHost::SetCaption(const std::string& caption) { SDL_SetWindowTitle(window_, caption.c_str()); }

void TSdlWindowHost::SetIcon(const TBitmap& icon)
{
    if (icon.Width() <= 0 || icon.Height() <= 0)
        return;
    std::vector<uint32_t> pixels = IconPixels(icon);
    SDL_Surface* s = SDL_CreateRGBSurfaceFrom(pixels.data(), icon.Width(), icon.Height(), 32, icon.Width() * 4,
                                              0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u);
    if (!s)
        return;
    SDL_SetWindowIcon(window_, s);
    SDL_FreeSurface(s);
}

void TSdlWindowHost::Rescale(const TForm& form, int32_t scale)
{
    // Not every window manager holds a window to its least size when the
    // window itself, or a tool, asks for a smaller one.
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (!fullScreen_ && (w < form.MinimumClient.Width || h < form.MinimumClient.Height))
        SDL_SetWindowSize(window_, std::max(w, form.MinimumClient.Width), std::max(h, form.MinimumClient.Height));
    pixels_.SetScale(scale);
    // The surface is taken again, so that the logical picture follows the scale.
    surface_ = nullptr;
    surfacePixels_ = nullptr;
}

TRect TSdlWindowHost::ClientBounds() const
{
    SDL_Rect screen{};
    if (!PrimaryBounds(window_, screen))
        return {};
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &w, &h);
    return Bounds(x - screen.x, y - screen.y, w, h);
}

void TSdlWindowHost::LeaveFullScreen(const TForm& form, const SDL_Rect& client)
{
    SDL_SetWindowResizable(window_, SDL_TRUE);
    SDL_SetWindowMinimumSize(window_, std::max(1, form.MinimumClient.Width), std::max(1, form.MinimumClient.Height));
    // A window that went full screen at start-up on X11 did so behind SDL's
    // back. SDL is told of it, so that it leaves the state as it would have
    // entered it and a window manager is not second-guessed about where the
    // window goes; the frame is asked for in place, as SDL would map the
    // window anew for it.
    const bool x11 = SetX11Framed(window_, true);
    const bool behindSdl = !(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN);
    if (behindSdl)
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    // In the full-screen state these say where the window goes after it. The
    // size is asked again after it, as SDL may keep the one it was made at;
    // the place is not, as SDL would then still count the full-screen frame.
    SDL_SetWindowPosition(window_, client.x, client.y);
    SDL_SetWindowSize(window_, client.w, client.h);
    SDL_SetWindowFullscreen(window_, 0);
    if (!x11)
        SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, client.w, client.h);
    // A window manager puts a window that leaves the full-screen state back
    // where it was before; one that was full screen from the start was never
    // anywhere else, and would land in the screen's corner. It is placed
    // once more, this time round its frame, which SDL does not know yet.
    if (behindSdl)
        SDL_SetWindowPosition(window_, client.x, client.y);
}

void TSdlWindowHost::Reshape(const TForm& form, int32_t scale)
{
    Rescale(form, scale);
    SDL_Rect screen{};
    if (!PrimaryBounds(window_, screen))
        return;
    const SDL_Rect monitor = Monitor(window_, form, screen);
    const TRect on = Bounds(monitor.x - screen.x, monitor.y - screen.y, monitor.w, monitor.h);
    const TWindowPlacement p = PlaceWindowOn(form, on, pixels_.Scale());
    const SDL_Rect client{screen.x + p.Client.Left, screen.y + p.Client.Top, p.Client.Width(), p.Client.Height()};
    if (p.FullScreen != fullScreen_) {
        fullScreen_ = p.FullScreen;
        if (!fullScreen_) {
            LeaveFullScreen(form, client);
            return;
        }
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    // A window in SDL's full-screen state, as on Wayland, is the compositor's
    // to size; so is a maximized one.
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED))
        return;
    SDL_SetWindowPosition(window_, client.x, client.y);
    SDL_SetWindowSize(window_, client.w, client.h);
}
