#pragma once
#include "TWindowHost.h"

struct SDL_Window;
struct SDL_Surface;

// The one SDL window. The form draws straight into the window's surface when
// it already holds 0x00RRGGBB pixels; otherwise it draws into a bitmap of
// our own that Present converts into the surface.
class TSdlWindowHost : public TWindowHost {
public:
    // Takes ownership of the window.
    explicit TSdlWindowHost(SDL_Window* window);
    ~TSdlWindowHost() override;

    TBitmap& Surface() override;
    void Present(const TRect& rect) override;
    void SetCursorVisible(bool visible) override;
    void SetCaption(const std::string& caption) override;
    void SetIcon(const TBitmap& icon) override;
    void Close() override;

    bool Closed() const { return closed_; }
    SDL_Window* Window() const { return window_; }
    // True when the form's pixels are the window's own, with nothing to convert.
    bool Direct() const { return direct_; }

private:
    void Acquire();

    SDL_Window* window_;
    SDL_Surface* surface_ = nullptr;
    void* surfacePixels_ = nullptr;
    TBitmap bitmap_;
    bool direct_ = false;
    bool closed_ = false;
};
