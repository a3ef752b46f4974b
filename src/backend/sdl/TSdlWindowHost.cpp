#include "TSdlWindowHost.h"
#include "PrimaryBounds.h"
#include "ScalePixels.h"
#include "TForm.h"
#include <SDL.h>
#include <algorithm>

TSdlWindowHost::TSdlWindowHost(SDL_Window* window, int32_t scale) : window_(window), scale_(std::max(1, scale)) {}

TSdlWindowHost::~TSdlWindowHost() { SDL_DestroyWindow(window_); }

void TSdlWindowHost::Acquire()
{
    // SDL replaces the surface when the window changes size, so ask each time
    // and follow it; the call is cheap while the surface stays valid.
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (s == surface_ && (!s || (s->pixels == surfacePixels_ && s->w == bitmap_.Width() && s->h == bitmap_.Height())))
        return;
    surface_ = s;
    surfacePixels_ = s ? s->pixels : nullptr;
    if (!s) {
        direct_ = false;
        bitmap_.SetSize(0, 0);
        logical_.SetSize(0, 0);
        return;
    }
    direct_ = s->format->format == SDL_PIXELFORMAT_XRGB8888 && s->pitch % 4 == 0;
    if (direct_)
        bitmap_.Wrap(static_cast<TPixel*>(s->pixels), s->w, s->h, s->pitch / 4);
    else
        bitmap_.SetSize(s->w, s->h);
    // The form's picture outlives a new surface; an exposure redraws it whole.
    if (scale_ > 1)
        logical_.SetSize(s->w / scale_, s->h / scale_);
}

TBitmap& TSdlWindowHost::Surface()
{
    Acquire();
    return scale_ > 1 ? logical_ : bitmap_;
}

void TSdlWindowHost::Present(const TRect& rect)
{
    Acquire();
    if (!surface_)
        return;
    const TRect r = scale_ > 1 ? ScalePixels(logical_, rect, scale_, bitmap_)
                               : rect.Intersect({0, 0, surface_->w, surface_->h});
    if (r.IsEmpty())
        return;
    if (!direct_) {
        const SDL_PixelFormat* f = surface_->format;
        auto* dst = static_cast<uint8_t*>(surface_->pixels) + std::ptrdiff_t(r.Top) * surface_->pitch +
                    std::ptrdiff_t(r.Left) * f->BytesPerPixel;
        SDL_ConvertPixels(r.Width(), r.Height(), SDL_PIXELFORMAT_XRGB8888, bitmap_.ScanLine(r.Top) + r.Left,
                          bitmap_.Stride() * 4, f->format, dst, surface_->pitch);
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
    // Our pictures carry no alpha; an icon that does keeps it.
    uint32_t alpha = 0;
    for (int32_t y = 0; y < icon.Height() && !alpha; ++y)
        for (int32_t x = 0; x < icon.Width() && !alpha; ++x)
            alpha = icon.Pixel(x, y) & 0xFF000000u;
    SDL_Surface* s = SDL_CreateRGBSurfaceFrom(const_cast<TPixel*>(icon.ScanLine(0)), icon.Width(), icon.Height(), 32,
                                              icon.Stride() * 4, 0x00FF0000u, 0x0000FF00u, 0x000000FFu,
                                              alpha ? 0xFF000000u : 0u);
    if (!s)
        return;
    SDL_SetWindowIcon(window_, s);
    SDL_FreeSurface(s);
}

void TSdlWindowHost::Close() { closed_ = true; }

SDL_Rect TSdlWindowHost::Placement(const TForm& form, int32_t scale, const SDL_Rect& screen)
{
    if (form.BorderStyle == bsNone && form.WindowState == wsMaximized)
        return screen;
    const int64_t s = std::max(1, scale);
    const int w = int(std::clamp<int64_t>(form.Width * s, 1, screen.w));
    const int h = int(std::clamp<int64_t>(form.Height * s, 1, screen.h));
    return {screen.x + (screen.w - w) / 2, screen.y + (screen.h - h) / 2, w, h};
}

void TSdlWindowHost::Reshape(const TForm& form, int32_t scale)
{
    scale_ = std::max(1, scale);
    // The surface is taken again, so that the logical picture follows the scale.
    surface_ = nullptr;
    surfacePixels_ = nullptr;
    // A window in SDL's full-screen state, as on Wayland, is the compositor's
    // to size; so is a maximized one.
    SDL_Rect screen{};
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED) || !PrimaryBounds(window_, screen))
        return;
    const SDL_Rect r = Placement(form, scale_, screen);
    SDL_SetWindowPosition(window_, r.x, r.y);
    SDL_SetWindowSize(window_, r.w, r.h);
}
