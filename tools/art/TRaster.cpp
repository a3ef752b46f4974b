/*
 * Blends masked colours and copies blocks into a grid of fractional pixels, then rounds the result
 * into a bitmap. Pixel access does no bounds check, so a placed block must lie wholly inside the
 * raster.
 */
#include "TRaster.h"
#include "TBitmap.h"
#include <algorithm>
#include <cmath>

TRaster::TRaster(int width, int height, TRgb fill)
    : width_(width), height_(height), pixels_(std::size_t(width) * std::size_t(height), fill)
{
}

void TRaster::Paint(const TMask& mask, TRgb colour, double opacity)
{
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const double a = mask.At(x, y) * opacity;
            if (a > 0)
                At(x, y) = Mix(At(x, y), colour, std::min(a, 1.0));
        }
}

void TRaster::Place(const TRaster& block, int x, int y)
{
    for (int by = 0; by < block.Height(); ++by)
        for (int bx = 0; bx < block.Width(); ++bx)
            At(x + bx, y + by) = block.At(bx, by);
}

namespace {

uint8_t Level(double v)
{
    // Clamping comes before the narrowing cast, so 254.6 rounds to 255 and 260 is held at 255
    // rather than wrapping to 4.
    return uint8_t(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

void TRaster::CopyTo(TBitmap& out) const
{
    out.SetSize(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const TRgb& c = At(x, y);
            out.SetPixel(x, y, MakePixel(Level(c.R), Level(c.G), Level(c.B)));
        }
}
