/*
 * Ties a form to a Win32 window: the form draws into pixels_, and Present has the changed part
 * scaled there and copied to the window by Blit. Reshape applies a placement and a scale to the
 * frame, while Rescale takes the size the window already has. Both end in SizeBitmaps, which reads
 * the client area back from Windows, so the pictures follow the real size and not the requested
 * one. If Rescale finds the window too small it posts kGrowMessage, and GrowToMinimum corrects the
 * size later.
 */
#include "TWin32WindowHost.h"
#include "IconImage.h"
#include "TForm.h"
#include "TWindowPlacement.h"
#include <algorithm>
#include <string>

TWin32WindowHost::TWin32WindowHost(HWND window, TForm& form, int32_t scale)
    : window_(window), form_(form), pixels_(scale)
{
    // The pictures get their size before the host's pointer goes into the window, so code that
    // fetches the host from there finds them ready.
    SizeBitmaps();
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

TWin32WindowHost::~TWin32WindowHost()
{
    // Messages that still arrive while the window goes must not reach us.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
    // WM_SETICON does not hand the icons over to the window, so they are freed here, after the
    // window that showed them is gone.
    if (bigIcon_)
        DestroyIcon(bigIcon_);
    if (smallIcon_)
        DestroyIcon(smallIcon_);
}

void TWin32WindowHost::SizeBitmaps()
{
    RECT client{};
    GetClientRect(window_, &client);
    pixels_.SetSize(client.right - client.left, client.bottom - client.top);
    SurfaceReplaced();
}

TRect TWin32WindowHost::Monitor(HWND window, const TForm& form)
{
    HMONITOR monitor = nullptr;
    const TRect& b = form.WindowBounds;
    if (form.BorderStyle != bsNone && !b.IsEmpty()) {
        const RECT r{b.Left, b.Top, b.Right, b.Bottom};
        monitor = MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST);
    } else if (window) {
        monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
    } else {
        monitor = MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
    }
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!monitor || !GetMonitorInfoW(monitor, &info))
        return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return {info.rcMonitor.left, info.rcMonitor.top, info.rcMonitor.right, info.rcMonitor.bottom};
}

RECT TWin32WindowHost::Frame(const TWindowPlacement& placement, DWORD& style)
{
    // A full-screen form is a borderless popup exactly over its monitor; no
    // mode switch, so other windows can still come to the front.
    RECT r{placement.Client.Left, placement.Client.Top, placement.Client.Right, placement.Client.Bottom};
    style = placement.Bordered ? WS_OVERLAPPEDWINDOW : WS_POPUP;
    // The placement gives the client area; a frame is added around it, so r becomes the outer
    // rectangle. A popup has no frame and keeps r as it is.
    if (placement.Bordered)
        AdjustWindowRectEx(&r, style, FALSE, WS_EX_APPWINDOW);
    if (placement.Maximized)
        style |= WS_MAXIMIZE;
    return r;
}

void TWin32WindowHost::Reshape(const TForm& form, int32_t scale)
{
    pixels_.SetScale(scale);
    DWORD style = 0;
    const RECT r = Frame(PlaceWindowOn(form, Monitor(window_, form), scale), style);
    const DWORD kinds = WS_OVERLAPPEDWINDOW | WS_POPUP;
    const DWORD now = DWORD(GetWindowLongPtrW(window_, GWL_STYLE));
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if ((now & kinds) != (style & kinds)) {
        // A maximised window leaves that state before it changes its frame,
        // or Windows would restore it to the size it had before.
        if (IsZoomed(window_))
            ShowWindow(window_, SW_RESTORE);
        // Only the frame bits are exchanged; others, such as WS_VISIBLE, stay as the window has
        // them. Windows caches the frame's measures, so SWP_FRAMECHANGED must go with the next
        // SetWindowPos.
        SetWindowLongPtrW(window_, GWL_STYLE, LONG_PTR((now & ~kinds) | (style & kinds)));
        flags |= SWP_FRAMECHANGED;
    }
    // A maximized window is the system's to size.
    if (!IsZoomed(window_))
        SetWindowPos(window_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, flags);
    // Needed even when the window kept its rectangle, as a new scale alone changes the size of the
    // form's picture.
    SizeBitmaps();
}

void TWin32WindowHost::Rescale(const TForm& form, int32_t scale)
{
    pixels_.SetScale(scale);
    // WM_GETMINMAXINFO holds the player's drag of the frame to the least
    // size; a resize from outside, as Wine passes on from X, is undone soon.
    RECT client{};
    GetClientRect(window_, &client);
    // A minimised window may pass this test as well; GrowToMinimum turns it away with IsIconic.
    if (!IsZoomed(window_) && (client.right < form.MinimumClient.Width || client.bottom < form.MinimumClient.Height))
        PostMessageW(window_, kGrowMessage, 0, 0);
    SizeBitmaps();
}

void TWin32WindowHost::GrowToMinimum()
{
    RECT client{};
    GetClientRect(window_, &client);
    const DWORD style = DWORD(GetWindowLongPtrW(window_, GWL_STYLE));
    // The message was posted, so the window may have changed since: a borderless, maximised,
    // minimised or already large enough one is left alone.
    if (!(style & WS_CAPTION) || IsZoomed(window_) || IsIconic(window_) ||
        (client.right >= form_.MinimumClient.Width && client.bottom >= form_.MinimumClient.Height))
        return;
    RECT outer{};
    GetWindowRect(window_, &outer);
    const POINT least = MinimumTrackSize();
    // Each side grows on its own: with a least outer size of 516 by 539, a window of 400 by 700
    // becomes 516 by 700.
    SetWindowPos(window_, nullptr, 0, 0, std::max(LONG(least.x), outer.right - outer.left),
                 std::max(LONG(least.y), outer.bottom - outer.top), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

TRect TWin32WindowHost::ClientBounds() const
{
    RECT client{};
    POINT origin{0, 0};
    if (!GetClientRect(window_, &client) || !ClientToScreen(window_, &origin))
        return {};
    return Bounds(origin.x, origin.y, client.right - client.left, client.bottom - client.top);
}

POINT TWin32WindowHost::MinimumTrackSize() const
{
    // The frame pushes left and top below zero, so the size is the difference of the edges: -8 and
    // 508 make 516.
    RECT r{0, 0, form_.MinimumClient.Width, form_.MinimumClient.Height};
    AdjustWindowRectEx(&r, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_APPWINDOW);
    return {r.right - r.left, r.bottom - r.top};
}

void TWin32WindowHost::Blit(HDC dc, const TRect& rect) const
{
    const TBitmap& screen = pixels_.Physical();
    const TRect r = rect.Intersect({0, 0, screen.Width(), screen.Height()});
    if (r.IsEmpty())
        return;
    // The rows of the rectangle, handed over as a top-down picture of their
    // own, so that no bottom-up row counting is involved.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    // The width is the whole stride, so that Windows steps correctly from row to row; r.Left then
    // picks the columns.
    info.bmiHeader.biWidth = screen.Stride();
    info.bmiHeader.biHeight = -r.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // The picture starts at row r.Top, so its source row is 0: for rows 40 to 49, ScanLine(40) and
    // a height of -10 are passed.
    SetDIBitsToDevice(dc, r.Left, r.Top, DWORD(r.Width()), DWORD(r.Height()), r.Left, 0, 0, UINT(r.Height()),
                      screen.ScanLine(r.Top), &info, DIB_RGB_COLORS);
}

void TWin32WindowHost::Present(const TRect& rect)
{
    // Show takes the form's pixels and returns the window's, which is what Blit expects.
    const TRect r = pixels_.Show(rect);
    if (r.IsEmpty())
        return;
    if (HDC dc = GetDC(window_)) {
        Blit(dc, r);
        ReleaseDC(window_, dc);
    }
}

void TWin32WindowHost::SetCursorVisible(bool visible)
{
    cursorVisible_ = visible;
    // The class has no pointer of its own; WM_SETCURSOR sets it from here on.
    POINT p{};
    // WM_SETCURSOR comes only when the mouse moves, so a resting pointer is changed at once, but
    // only over this window.
    if (GetCursorPos(&p) && WindowFromPoint(p) == window_)
        SetCursor(visible ? LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)) : nullptr);
}

void TWin32WindowHost::SetCaption(const std::string& caption)
{
    // A length of -1 counts the terminating null too, so "ab" gives 3. Text that cannot be
    // converted leaves the old caption.
    const int n = MultiByteToWideChar(CP_UTF8, 0, caption.c_str(), -1, nullptr, 0);
    if (n <= 0)
        return;
    std::wstring wide(std::size_t(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, caption.c_str(), -1, wide.data(), n);
    SetWindowTextW(window_, wide.c_str());
}

void TWin32WindowHost::SetIcon(const TBitmap& icon)
{
    if (icon.Width() <= 0 || icon.Height() <= 0)
        return;
    std::vector<uint8_t> image = IconImage(icon);
    auto make = [&](int w, int h) {
        return CreateIconFromResourceEx(image.data(), DWORD(image.size()), TRUE, 0x00030000, w, h, LR_DEFAULTCOLOR);
    };
    HICON big = make(icon.Width(), icon.Height());
    // Both icons come from the one image, which Windows scales to its small icon size here.
    HICON small = make(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
    if (big)
        SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    if (small)
        SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    if (bigIcon_)
        DestroyIcon(bigIcon_);
    if (smallIcon_)
        DestroyIcon(smallIcon_);
    bigIcon_ = big;
    smallIcon_ = small;
}
