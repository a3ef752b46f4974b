#include "TWindowPlacement.h"
#include "TForm.h"
#include <algorithm>

TWindowPlacement PlaceWindow(const TForm& form, TScreen screen, int32_t scale)
{
    return PlaceWindowOn(form, TRect{0, 0, screen.Width, screen.Height}, scale);
}

TWindowPlacement PlaceWindowOn(const TForm& form, const TRect& monitor, int32_t scale)
{
    const TScreen screen{monitor.Width(), monitor.Height()};
    TWindowPlacement p;
    p.Bordered = form.BorderStyle != bsNone;
    p.FullScreen = !p.Bordered && form.WindowState == wsMaximized;
    if (p.FullScreen) {
        p.Client = monitor;
        return p;
    }
    p.Maximized = form.WindowState == wsMaximized;
    // In 64 bits, so that a large form at a large scale cannot wrap.
    const int64_t s = std::max(1, scale);
    // The bounds as the monitor's own, with its top-left corner at the origin.
    const TRect b = form.WindowBounds.Offset(-monitor.Left, -monitor.Top);
    const bool kept = p.Bordered && !b.IsEmpty();
    const int64_t wantW = kept ? int64_t(b.Right) - b.Left : form.Width * s;
    const int64_t wantH = kept ? int64_t(b.Bottom) - b.Top : form.Height * s;
    const int32_t w = int32_t(std::clamp<int64_t>(wantW, 1, std::max(1, screen.Width)));
    const int32_t h = int32_t(std::clamp<int64_t>(wantH, 1, std::max(1, screen.Height)));
    int32_t left = (screen.Width - w) / 2;
    int32_t top = (screen.Height - h) / 2;
    // A window the player left partly off the screen, or on a monitor that
    // has gone, comes back whole in the middle.
    if (kept && b.Left >= 0 && b.Top >= 0 && int64_t(b.Left) + w <= screen.Width &&
        int64_t(b.Top) + h <= screen.Height) {
        left = b.Left;
        top = b.Top;
    }
    p.Client = Bounds(left, top, w, h).Offset(monitor.Left, monitor.Top);
    return p;
}
