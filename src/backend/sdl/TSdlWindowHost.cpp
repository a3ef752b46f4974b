#include "TSdlWindowHost.h"
#include "IconPixels.h"
#include "PrimaryBounds.h"
#include "TWindowPlacement.h"
#include <SDL.h>
#include <vector>

TSdlWindowHost::TSdlWindowHost(SDL_Window* window, int32_t scale) : window_(window), pixels_(scale) { Acquire(); }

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

void TSdlWindowHost::Reshape(const TForm& form, int32_t scale)
{
    pixels_.SetScale(scale);
    // The surface is taken again, so that the logical picture follows the scale.
    surface_ = nullptr;
    surfacePixels_ = nullptr;
    // A window in SDL's full-screen state, as on Wayland, is the compositor's
    // to size; so is a maximized one.
    SDL_Rect screen{};
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED) || !PrimaryBounds(window_, screen))
        return;
    const TWindowPlacement p = PlaceWindow(form, {screen.w, screen.h}, pixels_.Scale());
    SDL_SetWindowPosition(window_, screen.x + p.Client.Left, screen.y + p.Client.Top);
    SDL_SetWindowSize(window_, p.Client.Width(), p.Client.Height());
}
