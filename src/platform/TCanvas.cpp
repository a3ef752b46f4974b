#include "TCanvas.h"
#include "TBitmap.h"
#include "TextEngine.h"
#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

TCanvas::TCanvas(TBitmap* target) : TCanvas(target, {}, {INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2}) {}

TCanvas::TCanvas(TBitmap* target, TPoint origin, TRect clip) : target_(target), origin_(origin), clip_(clip) {}

TRect TCanvas::ClipRect() const { return clip_.Intersect({0, 0, target_->Width(), target_->Height()}); }

TRect TCanvas::ToTarget(int64_t left, int64_t top, int64_t right, int64_t bottom) const
{
    const TRect c = ClipRect();
    left = std::max<int64_t>(left + origin_.X, c.Left);
    top = std::max<int64_t>(top + origin_.Y, c.Top);
    right = std::min<int64_t>(right + origin_.X, c.Right);
    bottom = std::min<int64_t>(bottom + origin_.Y, c.Bottom);
    // Whatever is left lies inside the clip, so it fits in 32 bits again.
    if (right <= left || bottom <= top)
        return {};
    return {int32_t(left), int32_t(top), int32_t(right), int32_t(bottom)};
}

namespace {

// Many fills are short rows, such as a shade's 25 pixels, where a call into
// the C library per row costs more than the pixels, so a row takes an
// inlined loop.
void FillRun(TPixel* d, int32_t n, TPixel p)
{
    // Two pixels a store: a sanitized build checks every store, and the
    // compiler's own vector stores are wider still.
    const uint64_t pair = uint64_t(p) << 32 | p;
    int32_t i = 0;
    for (; i + 2 <= n; i += 2)
        std::memcpy(d + i, &pair, sizeof pair);
    if (i < n)
        d[i] = p;
}

}  // namespace

void TCanvas::FillClipped(const TRect& r, TPixel p)
{
    // A wide rectangle, such as the well, fills its first row and copies it
    // onto the others: memcpy stores with the widest units the processor
    // has rather than the baseline instruction set's, as wmemset would, and
    // unlike wmemset the sanitizer checks each copy whole, so a fill that
    // ran outside its bitmap is still caught.
    constexpr int32_t kWide = 64;
    const int32_t n = r.Width();
    TPixel* first = target_->Row(r.Top) + r.Left;
    FillRun(first, n, p);
    TPixel* d = first;
    for (int32_t y = r.Top + 1; y < r.Bottom; ++y) {
        d += target_->stride_;
        if (n >= kWide)
            std::memcpy(d, first, std::size_t(n) * sizeof(TPixel));
        else
            FillRun(d, n, p);
    }
}

void TCanvas::FillPixels(const TRect& r, TPixel p)
{
    const TRect t = r.Intersect(ClipRect());
    if (!t.IsEmpty())
        FillClipped(t, p);
}

void TCanvas::Fill(int64_t left, int64_t top, int64_t right, int64_t bottom, TPixel p)
{
    const TRect t = ToTarget(left, top, right, bottom);
    if (!t.IsEmpty())
        FillClipped(t, p);
}

void TCanvas::FillRect(const TRect& r)
{
    if (Brush.Style != bsClear)
        Fill(r.Left, r.Top, r.Right, r.Bottom, ColorToPixel(Brush.Color));
}

void TCanvas::Rectangle(int32_t left32, int32_t top32, int32_t right32, int32_t bottom32)
{
    const int64_t left = left32, top = top32, right = right32, bottom = bottom32;
    const bool pen = Pen.Style != psClear && Pen.Width > 0;
    if (Brush.Style != bsClear) {
        const TPixel p = ColorToPixel(Brush.Color);
        if (pen)
            Fill(left + 1, top + 1, right - 1, bottom - 1, p);
        else
            Fill(left, top, right - 1, bottom - 1, p);
    }
    if (!pen)
        return;
    // The outline runs through the first and last pixel of each side.
    const int64_t lo = Pen.Width / 2;
    const int64_t hi = Pen.Width - lo;
    const TPixel p = ColorToPixel(Pen.Color);
    const int64_t r = right - 1;
    const int64_t b = bottom - 1;
    Fill(left - lo, top - lo, r + hi, top + hi, p);
    Fill(left - lo, b - lo, r + hi, b + hi, p);
    Fill(left - lo, top - lo, left + hi, b + hi, p);
    Fill(r - lo, top - lo, r + hi, b + hi, p);
}

void TCanvas::TextOut(int32_t x, int32_t y, const std::string& text)
{
    TextExtent e = TextEngine::Measure(Font, text);
    if (Brush.Style != bsClear)
        Fill(x, y, int64_t(x) + e.Width, int64_t(y) + e.Height, ColorToPixel(Brush.Color));
    TextEngine::Draw(*this, int64_t(x) + origin_.X, int64_t(y) + origin_.Y, Font, text);
}

int32_t TCanvas::TextWidth(const std::string& text) { return TextEngine::Measure(Font, text).Width; }

int32_t TCanvas::TextHeight(const std::string& text) { return TextEngine::Measure(Font, text).Height; }

// A block copy that is left after clipping: every field lies inside its bitmap.
struct TCanvas::TBlock {
    int32_t DestX, DestY, SrcX, SrcY, Width, Height;
};

// Clips a copy of w x h pixels from (sx, sy) in the source to (dx, dy) in the
// destination, each point in its own bitmap's pixels. The sums are taken in
// 64 bits; false when nothing is left.
bool TCanvas::ClipCopy(int64_t dx, int64_t dy, int64_t w, int64_t h, int64_t sx, int64_t sy, const TRect& destClip,
              const TRect& srcClip, TBlock& block)
{
    auto cut = [](int64_t& d, int64_t& s, int64_t& n, int64_t dLo, int64_t dHi, int64_t sLo, int64_t sHi) {
        const int64_t skip = std::max({int64_t(0), dLo - d, sLo - s});
        d += skip;
        s += skip;
        n -= skip;
        n = std::min({n, dHi - d, sHi - s});
    };
    cut(dx, sx, w, destClip.Left, destClip.Right, srcClip.Left, srcClip.Right);
    cut(dy, sy, h, destClip.Top, destClip.Bottom, srcClip.Top, srcClip.Bottom);
    if (w <= 0 || h <= 0)
        return false;
    block = {int32_t(dx), int32_t(dy), int32_t(sx), int32_t(sy), int32_t(w), int32_t(h)};
    return true;
}

void TCanvas::CopyBlock(TBitmap& d, const TBitmap& s, const TBlock& b)
{
    const std::size_t bytes = std::size_t(b.Width) * sizeof(TPixel);
    TPixel* to = d.Row(b.DestY) + b.DestX;
    const TPixel* from = s.Row(b.SrcY) + b.SrcX;
    // Where the two blocks may share memory (one picture, or a bitmap that
    // wraps part of another), a plain copy would read pixels it has already
    // overwritten.
    auto end = [&](const TPixel* first, int32_t stride) {
        return uintptr_t(first + std::ptrdiff_t(b.Height - 1) * stride + b.Width);
    };
    const bool overlap = uintptr_t(to) < end(from, s.stride_) && uintptr_t(from) < end(to, d.stride_);
    if (!overlap) {
        for (int32_t row = 0; row < b.Height; ++row)
            std::memcpy(to + std::ptrdiff_t(row) * d.stride_, from + std::ptrdiff_t(row) * s.stride_, bytes);
        return;
    }
    if (d.stride_ != s.stride_) {
        std::vector<TPixel> copy(std::size_t(b.Width) * std::size_t(b.Height));
        for (int32_t row = 0; row < b.Height; ++row)
            std::memcpy(copy.data() + std::ptrdiff_t(row) * b.Width, from + std::ptrdiff_t(row) * s.stride_, bytes);
        for (int32_t row = 0; row < b.Height; ++row)
            std::memcpy(to + std::ptrdiff_t(row) * d.stride_, copy.data() + std::ptrdiff_t(row) * b.Width, bytes);
        return;
    }
    // With one stride, walk the rows away from the side the copy moves to.
    const bool upwards = uintptr_t(to) > uintptr_t(from);
    for (int32_t i = 0; i < b.Height; ++i) {
        const std::ptrdiff_t row = upwards ? b.Height - 1 - i : i;
        std::memmove(to + row * d.stride_, from + row * s.stride_, bytes);
    }
}

void TCanvas::Draw(int32_t x, int32_t y, const TBitmap& picture)
{
    TBlock b{};
    if (ClipCopy(int64_t(x) + origin_.X, int64_t(y) + origin_.Y, picture.Width(), picture.Height(), 0, 0, ClipRect(),
                 {0, 0, picture.Width(), picture.Height()}, b))
        CopyBlock(*target_, picture, b);
}

void TCanvas::DrawTransparent(int32_t x, int32_t y, const TBitmap& picture, TPixel transparent)
{
    TBlock b{};
    if (!ClipCopy(int64_t(x) + origin_.X, int64_t(y) + origin_.Y, picture.Width(), picture.Height(), 0, 0,
                  ClipRect(), {0, 0, picture.Width(), picture.Height()}, b))
        return;
    for (int32_t row = 0; row < b.Height; ++row) {
        const TPixel* s = picture.Row(b.SrcY + row) + b.SrcX;
        TPixel* d = target_->Row(b.DestY + row) + b.DestX;
        for (int32_t i = 0; i < b.Width; ++i)
            if (s[i] != transparent)
                d[i] = s[i];
    }
}

bool TCanvas::CopyFrom(int32_t x, int32_t y, int32_t width, int32_t height, const TCanvas& src, int32_t srcX,
                       int32_t srcY)
{
    TBlock b{};
    if (ClipCopy(int64_t(x) + origin_.X, int64_t(y) + origin_.Y, width, height, int64_t(srcX) + src.origin_.X,
                 int64_t(srcY) + src.origin_.Y, ClipRect(), src.ClipRect(), b))
        CopyBlock(*target_, *src.target_, b);
    return true;
}

bool BitBlt(TCanvas* dest, int32_t x, int32_t y, int32_t width, int32_t height, TCanvas* src, int32_t srcX,
            int32_t srcY, uint32_t rop)
{
    if (rop != SRCCOPY || !dest || !src)
        return false;
    return dest->CopyFrom(x, y, width, height, *src, srcX, srcY);
}
