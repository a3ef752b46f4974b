#pragma once
#include "TWindowHost.h"
#include <windows.h>

class TForm;

// The one game window. The form composes into a bitmap of our own at the
// window's size; Present and WM_PAINT copy the changed part to the screen.
class TWin32WindowHost : public TWindowHost {
public:
    // Takes ownership of the window and points its messages at the form.
    TWin32WindowHost(HWND window, TForm& form);
    ~TWin32WindowHost() override;

    TBitmap& Surface() override { return surface_; }
    void Present(const TRect& rect) override;
    void SetCursorVisible(bool visible) override;
    void SetCaption(const std::string& caption) override;
    void SetIcon(const TBitmap& icon) override;
    void Close() override;

    HWND Window() const { return window_; }
    TForm& Form() const { return form_; }
    bool Closed() const { return closed_; }
    bool CursorVisible() const { return cursorVisible_; }
    // Copies a part of the surface to the window's device context.
    void Blit(HDC dc, const TRect& rect) const;

private:
    HWND window_;
    TForm& form_;
    TBitmap surface_;
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    bool cursorVisible_ = true;
    bool closed_ = false;
};
