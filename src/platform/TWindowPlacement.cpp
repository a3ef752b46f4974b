#include "TWindowPlacement.h"
#include "TForm.h"
#include <algorithm>

TWindowPlacement PlaceWindow(const TForm& form, TScreen screen, int32_t scale)
{
    TWindowPlacement p;
    p.Bordered = form.BorderStyle != bsNone;
    p.FullScreen = !p.Bordered && form.WindowState == wsMaximized;
    if (p.FullScreen) {
        p.Client = {0, 0, screen.Width, screen.Height};
        return p;
    }
    p.Maximized = form.WindowState == wsMaximized;
    // In 64 bits, so that a large form at a large scale cannot wrap.
    const int64_t s = std::max(1, scale);
    const int32_t w = int32_t(std::clamp<int64_t>(form.Width * s, 1, std::max(1, screen.Width)));
    const int32_t h = int32_t(std::clamp<int64_t>(form.Height * s, 1, std::max(1, screen.Height)));
    const int32_t left = (screen.Width - w) / 2;
    const int32_t top = (screen.Height - h) / 2;
    p.Client = {left, top, left + w, top + h};
    return p;
}
