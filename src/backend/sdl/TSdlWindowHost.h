#pragma once
#include "TScaledSurface.h"
#include "TWindowHost.h"

struct SDL_Window;
struct SDL_Surface;
struct SDL_Rect;
class TForm;

// The one SDL window. Unscaled, the form draws straight into the window's
// surface when it already holds 0x00RRGGBB pixels; otherwise it draws into a
// bitmap of our own that Present converts into the surface. Scaled, the form
// draws into a logical bitmap that Present enlarges first.
class TSdlWindowHost : public TWindowHost {
public:
    // Takes ownership of the window, which covers the screen or is framed.
    TSdlWindowHost(SDL_Window* window, int32_t scale, bool fullScreen = false);
    ~TSdlWindowHost() override;

    TBitmap& Surface() override;
    void Present(const TRect& rect) override;
    void SetCursorVisible(bool visible) override;
    void SetCaption(const std::string& caption) override;
    void SetIcon(const TBitmap& icon) override;
    void Reshape(const TForm& form, int32_t scale) override;
    void Rescale(const TForm& form, int32_t scale) override;
    TRect ClientBounds() const override;

    SDL_Window* Window() const { return window_; }
    // True when the form's pixels are the window's own, with nothing to convert.
    bool Direct() const { return direct_ && pixels_.Scale() == 1; }
    int32_t Scale() const { return pixels_.Scale(); }
    // The monitor the form's window goes on, in the desktop's coordinates:
    // for a framed window with bounds of its own the one that holds their
    // middle, otherwise the one the window is on now; the primary screen
    // where neither is known.
    static SDL_Rect Monitor(SDL_Window* window, const TForm& form, const SDL_Rect& primary);

private:
    void Acquire();
    // Frames the window and puts its inner area there.
    void LeaveFullScreen(const TForm& form, const SDL_Rect& client);

    SDL_Window* window_;
    SDL_Surface* surface_ = nullptr;
    void* surfacePixels_ = nullptr;
    // The physical picture is the surface itself when it holds 0x00RRGGBB
    // pixels, else our own copy that Present converts.
    TScaledSurface pixels_;
    bool direct_ = false;
    bool fullScreen_;
};
