#include "TCanvas.h"
#include "TBitmap.h"
#include "TextEngine.h"
#include <algorithm>
#include <climits>
#include <cstring>
#include <cwchar>

TCanvas::TCanvas(TBitmap* target) : TCanvas(target, {}, {INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2}) {}

TCanvas::TCanvas(TBitmap* target, TPoint origin, TRect clip) : target_(target), origin_(origin), clip_(clip) {}

TRect TCanvas::ClipRect() const { return clip_.Intersect({0, 0, target_->Width(), target_->Height()}); }

namespace {

// The well is filled in 25-pixel runs, where a call into the C library per
// row costs more than the pixels, so short runs take an inlined loop. Long
// runs go to wmemset, which fills 32-bit units with the widest stores the
// processor has rather than the baseline instruction set's.
void FillRun(TPixel* d, int32_t n, TPixel p)
{
    if constexpr (sizeof(wchar_t) == sizeof(TPixel)) {
        if (n >= 64) {
            std::wmemset(reinterpret_cast<wchar_t*>(d), wchar_t(p), std::size_t(n));
            return;
        }
    }
    for (int32_t i = 0; i < n; ++i)
        d[i] = p;
}

}  // namespace

void TCanvas::FillPixels(const TRect& r, TPixel p)
{
    const int32_t n = r.Width();
    for (int32_t y = r.Top; y < r.Bottom; ++y)
        FillRun(target_->ScanLine(y) + r.Left, n, p);
}

void TCanvas::FillRect(const TRect& r)
{
    if (Brush.Style == bsClear)
        return;
    TRect t = ToTarget(r);
    if (!t.IsEmpty())
        FillPixels(t, ColorToPixel(Brush.Color));
}

void TCanvas::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    const bool pen = Pen.Style != psClear && Pen.Width > 0;
    if (Brush.Style != bsClear) {
        TRect inner = pen ? TRect{left + 1, top + 1, right - 1, bottom - 1} : TRect{left, top, right - 1, bottom - 1};
        FillRect(inner);
    }
    if (!pen)
        return;
    // The outline runs through the first and last pixel of each side.
    const int32_t lo = Pen.Width / 2;
    const int32_t hi = Pen.Width - lo;
    const TPixel p = ColorToPixel(Pen.Color);
    const int32_t r = right - 1;
    const int32_t b = bottom - 1;
    const TRect bands[] = {
        {left - lo, top - lo, r + hi, top + hi},
        {left - lo, b - lo, r + hi, b + hi},
        {left - lo, top - lo, left + hi, b + hi},
        {r - lo, top - lo, r + hi, b + hi},
    };
    for (const TRect& band : bands) {
        TRect t = ToTarget(band);
        if (!t.IsEmpty())
            FillPixels(t, p);
    }
}

void TCanvas::TextOut(int32_t x, int32_t y, const std::string& text)
{
    TextExtent e = TextEngine::Measure(Font, text);
    FillRect({x, y, x + e.Width, y + e.Height});
    TextEngine::Draw(*this, x + origin_.X, y + origin_.Y, Font, text);
}

int32_t TCanvas::TextWidth(const std::string& text) { return TextEngine::Measure(Font, text).Width; }

int32_t TCanvas::TextHeight(const std::string& text) { return TextEngine::Measure(Font, text).Height; }

namespace {

// Clips a copy of w x h pixels from (sx, sy) in src to (dx, dy) in a clip rect.
// Returns false when nothing is left.
bool ClipCopy(int32_t& dx, int32_t& dy, int32_t& w, int32_t& h, int32_t& sx, int32_t& sy, const TRect& destClip,
              const TRect& srcClip)
{
    auto cut = [](int32_t& d, int32_t& s, int32_t& n, int32_t dLo, int32_t dHi, int32_t sLo, int32_t sHi) {
        int32_t skip = std::max({0, dLo - d, sLo - s});
        d += skip;
        s += skip;
        n -= skip;
        n = std::min({n, dHi - d, sHi - s});
    };
    cut(dx, sx, w, destClip.Left, destClip.Right, srcClip.Left, srcClip.Right);
    cut(dy, sy, h, destClip.Top, destClip.Bottom, srcClip.Top, srcClip.Bottom);
    return w > 0 && h > 0;
}

}  // namespace

void TCanvas::Draw(int32_t x, int32_t y, const TBitmap& picture)
{
    int32_t dx = x + origin_.X, dy = y + origin_.Y, w = picture.Width(), h = picture.Height(), sx = 0, sy = 0;
    if (!ClipCopy(dx, dy, w, h, sx, sy, ClipRect(), {0, 0, picture.Width(), picture.Height()}))
        return;
    for (int32_t row = 0; row < h; ++row)
        std::memcpy(target_->ScanLine(dy + row) + dx, picture.ScanLine(sy + row) + sx, std::size_t(w) * sizeof(TPixel));
}

void TCanvas::DrawTransparent(int32_t x, int32_t y, const TBitmap& picture, TPixel transparent)
{
    int32_t dx = x + origin_.X, dy = y + origin_.Y, w = picture.Width(), h = picture.Height(), sx = 0, sy = 0;
    if (!ClipCopy(dx, dy, w, h, sx, sy, ClipRect(), {0, 0, picture.Width(), picture.Height()}))
        return;
    for (int32_t row = 0; row < h; ++row) {
        const TPixel* s = picture.ScanLine(sy + row) + sx;
        TPixel* d = target_->ScanLine(dy + row) + dx;
        for (int32_t i = 0; i < w; ++i)
            if (s[i] != transparent)
                d[i] = s[i];
    }
}

bool BitBlt(TCanvas* dest, int32_t x, int32_t y, int32_t width, int32_t height, TCanvas* src, int32_t srcX,
            int32_t srcY, uint32_t rop)
{
    if (rop != SRCCOPY || !dest || !src)
        return false;
    int32_t dx = x + dest->Origin().X, dy = y + dest->Origin().Y;
    int32_t sx = srcX + src->Origin().X, sy = srcY + src->Origin().Y;
    if (!ClipCopy(dx, dy, width, height, sx, sy, dest->ClipRect(), src->ClipRect()))
        return true;
    TBitmap& d = *dest->Target();
    const TBitmap& s = *src->Target();
    // Within one picture the two blocks may overlap: walk the rows away from
    // the side the copy moves to, and let memmove handle each row.
    if (d.ScanLine(0) == s.ScanLine(0)) {
        for (int32_t i = 0; i < height; ++i) {
            const int32_t row = dy > sy ? height - 1 - i : i;
            std::memmove(d.ScanLine(dy + row) + dx, s.ScanLine(sy + row) + sx, std::size_t(width) * sizeof(TPixel));
        }
        return true;
    }
    for (int32_t row = 0; row < height; ++row)
        std::memcpy(d.ScanLine(dy + row) + dx, s.ScanLine(sy + row) + sx, std::size_t(width) * sizeof(TPixel));
    return true;
}
