#pragma once
#include "TMask.h"
#include "TRgb.h"
#include <vector>

class TBitmap;

// A picture being drawn, kept in fractional channels until CopyTo rounds it
// once into a bitmap.
class TRaster {
public:
    TRaster(int width, int height, TRgb fill);

    int Width() const { return width_; }
    int Height() const { return height_; }
    TRgb& At(int x, int y) { return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)]; }
    const TRgb& At(int x, int y) const { return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)]; }

    // Lays the colour over the picture wherever the mask (same size) covers it.
    void Paint(const TMask& mask, TRgb colour, double opacity = 1.0);
    // Copies the block of another raster with its top-left at (x, y).
    void Place(const TRaster& block, int x, int y);
    void CopyTo(TBitmap& out) const;

private:
    int width_;
    int height_;
    std::vector<TRgb> pixels_;
};
