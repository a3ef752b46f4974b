#pragma once
#include "TScaledSurface.h"
#include "TWindowHost.h"
#include "TWindowPlacement.h"
#include <windows.h>

class TForm;

// The one game window. The form composes into a bitmap of our own at the
// window's size, or at its size divided by the scale, which Present then
// enlarges into a bitmap at the window's size; Present and WM_PAINT copy the
// changed part of that to the screen. The form must outlive the host: the
// application frees the window first.
class TWin32WindowHost : public TWindowHost {
public:
    // Takes ownership of the window and points its messages at the form.
    TWin32WindowHost(HWND window, TForm& form, int32_t scale);
    ~TWin32WindowHost() override;

    TBitmap& Surface() override { return pixels_.Logical(); }
    void Present(const TRect& rect) override;
    void SetCursorVisible(bool visible) override;
    void SetCaption(const std::string& caption) override;
    void SetIcon(const TBitmap& icon) override;
    void Reshape(const TForm& form, int32_t scale) override;
    void Rescale(const TForm& form, int32_t scale) override;
    TRect ClientBounds() const override;

    // The window's rectangle and style for a placement, in the coordinates
    // of the primary screen, whose top-left corner is always the origin.
    static RECT Frame(const TWindowPlacement& placement, DWORD& style);
    // The monitor the form's window goes on, in those coordinates: for a
    // framed window with bounds of its own the monitor that holds most of
    // them, otherwise the one the window is on now, and the primary one
    // before there is a window.
    static TRect Monitor(HWND window, const TForm& form);

    HWND Window() const { return window_; }
    TForm& Form() const { return form_; }
    bool CursorVisible() const { return cursorVisible_; }
    // Copies a part of the window's picture, in its own pixels, to its device context.
    void Blit(HDC dc, const TRect& rect) const;
    // The pictures at the client area's size and at that divided by the scale.
    void SizeBitmaps();
    // The least outer size of the framed window, from the form's least inner size.
    POINT MinimumTrackSize() const;
    // Posted to the window when a resize from outside the frame's drag left
    // it smaller than the least size, which Windows holds only the drag to.
    // Wine passes a resize by the X window manager on while it handles the
    // X event, and a resize asked for then never reaches X; so the window
    // grows back after that, from this message.
    static constexpr UINT kGrowMessage = WM_APP + 1;
    void GrowToMinimum();

private:
    HWND window_;
    TForm& form_;
    TScaledSurface pixels_;
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    bool cursorVisible_ = true;
};
