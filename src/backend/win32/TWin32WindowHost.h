#pragma once
#include "TWindowHost.h"
#include <windows.h>

class TForm;

// The one game window. The form composes into a bitmap of our own at the
// window's size, or at its size divided by the scale, which Present then
// enlarges into a bitmap at the window's size; Present and WM_PAINT copy the
// changed part of that to the screen.
class TWin32WindowHost : public TWindowHost {
public:
    // Takes ownership of the window and points its messages at the form.
    TWin32WindowHost(HWND window, TForm& form, int32_t scale);
    ~TWin32WindowHost() override;

    TBitmap& Surface() override { return scale_ > 1 ? logical_ : screen_; }
    void Present(const TRect& rect) override;
    void SetCursorVisible(bool visible) override;
    void SetCaption(const std::string& caption) override;
    void SetIcon(const TBitmap& icon) override;
    void Close() override;
    void Reshape(const TForm& form, int32_t scale) override;

    // The window's rectangle and style for the form on today's primary
    // screen: a borderless popup over the whole of it for a borderless
    // maximized form, else a window of the form's scaled size in its middle.
    static RECT Placement(const TForm& form, int32_t scale, DWORD& style);

    HWND Window() const { return window_; }
    TForm& Form() const { return form_; }
    bool Closed() const { return closed_; }
    bool CursorVisible() const { return cursorVisible_; }
    // Copies a part of the window's picture, in its own pixels, to its device context.
    void Blit(HDC dc, const TRect& rect) const;

private:
    // The pictures at the client area's size and at that divided by the scale.
    void SizeBitmaps();

    HWND window_;
    TForm& form_;
    TBitmap screen_;
    TBitmap logical_;
    int32_t scale_;
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    bool cursorVisible_ = true;
    bool closed_ = false;
};
