#pragma once
#include "TCanvas.h"
#include "TColor.h"
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// A 32-bit off-screen picture (0x00RRGGBB pixels). It either owns its pixels
// or, for a window surface, draws straight into memory that someone else owns.
class TBitmap {
public:
    TBitmap();
    TBitmap(int32_t width, int32_t height);
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    void SetWidth(int32_t w) { SetSize(w, height_); }
    void SetHeight(int32_t h) { SetSize(width_, h); }
    // Keeps the pixels that still fit; new ones are black.
    void SetSize(int32_t width, int32_t height);
    // Points the bitmap at foreign pixels; stride counts pixels, not bytes.
    void Wrap(TPixel* pixels, int32_t width, int32_t height, int32_t stride);

    // A row of Width() pixels; a row outside the bitmap throws std::out_of_range.
    TPixel* ScanLine(int32_t y) { return Row(CheckedRow(y)); }
    const TPixel* ScanLine(int32_t y) const { return Row(CheckedRow(y)); }
    int32_t Stride() const { return stride_; }
    // Reading outside the bitmap throws std::out_of_range; writing there
    // changes nothing, as drawing outside a canvas does.
    TPixel Pixel(int32_t x, int32_t y) const
    {
        if (!Contains(x, y))
            ThrowOutside(x, y);
        return Row(y)[x];
    }
    void SetPixel(int32_t x, int32_t y, TPixel p)
    {
        if (Contains(x, y))
            Row(y)[x] = p;
    }
    TColor PixelColor(int32_t x, int32_t y) const { return PixelToColor(Pixel(x, y)); }
    bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    TCanvas& Canvas() { return *canvas_; }

    // The colour of the bottom-left pixel, the one a transparent picture
    // leaves out; an empty bitmap has nothing to leave out and answers black.
    TPixel TransparentPixel() const { return height_ > 0 && width_ > 0 ? Row(height_ - 1)[0] : 0; }

private:
    // The canvas clips once per drawing call and then walks rows unchecked.
    friend class TCanvas;
    TPixel* Row(int32_t y) { return pixels_ + std::ptrdiff_t(y) * stride_; }
    const TPixel* Row(int32_t y) const { return pixels_ + std::ptrdiff_t(y) * stride_; }
    int32_t CheckedRow(int32_t y) const
    {
        if (y < 0 || y >= height_)
            ThrowOutside(0, y);
        return y;
    }
    [[noreturn]] void ThrowOutside(int32_t x, int32_t y) const;

    std::vector<TPixel> own_;
    TPixel* pixels_ = nullptr;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t stride_ = 0;
    std::unique_ptr<TCanvas> canvas_;
};
