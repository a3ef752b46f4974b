#pragma once
#include "TWindowHost.h"

#include <SDL_rect.h>

struct SDL_Window;
struct SDL_Surface;

// The one SDL window. Unscaled, the form draws straight into the window's
// surface when it already holds 0x00RRGGBB pixels; otherwise it draws into a
// bitmap of our own that Present converts into the surface. Scaled, the form
// draws into a logical bitmap that Present enlarges into the surface.
class TSdlWindowHost : public TWindowHost {
public:
    // Takes ownership of the window.
    TSdlWindowHost(SDL_Window* window, int32_t scale);
    ~TSdlWindowHost() override;

    TBitmap& Surface() override;
    void Present(const TRect& rect) override;
    void SetCursorVisible(bool visible) override;
    void SetCaption(const std::string& caption) override;
    void SetIcon(const TBitmap& icon) override;
    void Close() override;
    void Reshape(const TForm& form, int32_t scale) override;

    // Where the window goes on the screen: over all of it for a borderless
    // maximized form, else at the form's scaled size in its middle.
    static SDL_Rect Placement(const TForm& form, int32_t scale, const SDL_Rect& screen);

    bool Closed() const { return closed_; }
    SDL_Window* Window() const { return window_; }
    // True when the form's pixels are the window's own, with nothing to convert.
    bool Direct() const { return direct_ && scale_ == 1; }
    int32_t Scale() const { return scale_; }

private:
    void Acquire();

    SDL_Window* window_;
    SDL_Surface* surface_ = nullptr;
    void* surfacePixels_ = nullptr;
    // The window's pixels as 0x00RRGGBB: the surface itself when it has that
    // format, else our own copy that Present converts.
    TBitmap bitmap_;
    TBitmap logical_;
    int32_t scale_;
    bool direct_ = false;
    bool closed_ = false;
};
