#include "ScalePixels.h"
#include <algorithm>
#include <cstring>

namespace {

// The physical edge of logical edge e: scaled, or the whole physical extent
// when e is the logical picture's own edge.
int64_t PhysicalEdge(int32_t e, int32_t logicalExtent, int32_t physicalExtent, int64_t scale)
{
    return std::min<int64_t>(e >= logicalExtent ? physicalExtent : e * scale, physicalExtent);
}

// One physical row: logical pixels lx0.. as blocks of scale, from physical x0 to x1.
void ScaleRow(const TPixel* in, TPixel* out, int64_t x0, int64_t x1, int32_t lastX, int64_t scale)
{
    int64_t x = x0;
    int32_t lx = int32_t(x0 / scale);
    if (scale == 2) {
        // The common case of a big screen stores each pair as one word; x0 is
        // even here, being a logical edge times 2.
        for (; x + 1 < x1 && lx < lastX; x += 2, ++lx) {
            const uint64_t pair = in[lx] | uint64_t(in[lx]) << 32;
            std::memcpy(out + x, &pair, sizeof pair);
        }
    }
    while (x < x1) {
        const int64_t end = lx >= lastX ? x1 : std::min<int64_t>(x1, (int64_t(lx) + 1) * scale);
        const TPixel p = in[std::min(lx, lastX)];
        for (; x < end; ++x)
            out[x] = p;
        ++lx;
    }
}

}  // namespace

TRect ScalePixels(const TBitmap& logical, const TRect& rect, int32_t scale, TBitmap& physical)
{
    if (scale < 1)
        return {};
    const TRect r = rect.Intersect({0, 0, logical.Width(), logical.Height()});
    if (r.IsEmpty())
        return {};
    const int64_t s = scale;
    const int64_t x0 = std::min<int64_t>(r.Left * s, physical.Width());
    const int64_t y0 = std::min<int64_t>(r.Top * s, physical.Height());
    const int64_t x1 = PhysicalEdge(r.Right, logical.Width(), physical.Width(), s);
    const int64_t y1 = PhysicalEdge(r.Bottom, logical.Height(), physical.Height(), s);
    if (x1 <= x0 || y1 <= y0)
        return {};
    const int32_t lastX = logical.Width() - 1, lastY = logical.Height() - 1;
    const size_t bytes = size_t(x1 - x0) * sizeof(TPixel);
    for (int64_t y = y0; y < y1;) {
        const int32_t ly = std::min(int32_t(y / s), lastY);
        const int64_t end = ly == lastY ? y1 : std::min<int64_t>(y1, (int64_t(ly) + 1) * s);
        TPixel* first = physical.ScanLine(int32_t(y));
        ScaleRow(logical.ScanLine(ly), first, x0, x1, lastX, s);
        // The other rows of the block are copies of the first.
        for (++y; y < end; ++y)
            std::memcpy(physical.ScanLine(int32_t(y)) + x0, first + x0, bytes);
    }
    return {int32_t(x0), int32_t(y0), int32_t(x1), int32_t(y1)};
}

int32_t DefaultScale(int32_t width, int32_t height)
{
    return std::max(1, std::min(width / 1024, height / 768));
}
