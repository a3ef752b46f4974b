#include "TScaleView.h"
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The first physical pixel that shows logical offset e, or the whole
// physical extent for the source's own far edge.
int64_t FractionalEdge(int64_t e, int64_t extent, int64_t num, int64_t den, int64_t physicalExtent)
{
    if (e >= extent)
        return physicalExtent;
    return std::min((e * num + den - 1) / den, physicalExtent);
}

}  // namespace

TRect TScaleView::Show(const TBitmap& logical, const TRect& rect, TBitmap& physical) const
{
    if (Num < 1 || Den < 1)
        return {};
    const TRect s = Source.Intersect({0, 0, logical.Width(), logical.Height()});
    const TRect r = rect.Intersect(s);
    if (r.IsEmpty())
        return {};
    const int64_t num = Num, den = Den;
    const int64_t x0 = FractionalEdge(r.Left - s.Left, s.Width(), num, den, physical.Width());
    const int64_t y0 = FractionalEdge(r.Top - s.Top, s.Height(), num, den, physical.Height());
    const int64_t x1 = FractionalEdge(r.Right - s.Left, s.Width(), num, den, physical.Width());
    const int64_t y1 = FractionalEdge(r.Bottom - s.Top, s.Height(), num, den, physical.Height());
    if (x1 <= x0 || y1 <= y0)
        return {};
    const int64_t lastX = s.Width() - 1, lastY = s.Height() - 1;
    const size_t bytes = size_t(x1 - x0) * sizeof(TPixel);
    int64_t shownRow = -1;
    TPixel* shown = nullptr;
    for (int64_t y = y0; y < y1; ++y) {
        const int64_t ly = std::min(y * den / num, lastY);
        TPixel* out = physical.ScanLine(int32_t(y));
        // Rows that show the same logical row are copies of the first.
        if (ly == shownRow) {
            std::memcpy(out + x0, shown + x0, bytes);
            continue;
        }
        const TPixel* in = logical.ScanLine(s.Top + int32_t(ly)) + s.Left;
        // The logical column steps by whole quotients, without a division a pixel.
        int64_t q = x0 * den / num, rem = x0 * den % num;
        for (int64_t x = x0; x < x1; ++x) {
            out[x] = in[std::min(q, lastX)];
            rem += den;
            while (rem >= num) {
                rem -= num;
                ++q;
            }
        }
        shownRow = ly;
        shown = out;
    }
    return {int32_t(x0), int32_t(y0), int32_t(x1), int32_t(y1)};
}

TPoint TScaleView::ToLogical(double x, double y) const
{
    // Multiplied before dividing, so that a whole physical pixel falls on
    // exactly the logical one Show gives it.
    const double num = Num > 0 ? Num : 1, den = Num > 0 ? Den : 1;
    return {Source.Left + int32_t(std::floor(x * den / num)), Source.Top + int32_t(std::floor(y * den / num))};
}
