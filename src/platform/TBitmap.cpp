/*
 * Switches a bitmap between pixels it owns and foreign ones; both paths set the pointer, size and
 * stride together, because Row computes addresses from them unchecked.
 */
#include "TBitmap.h"
#include <stdexcept>
#include <string>

TBitmap::TBitmap() : canvas_(std::make_unique<TCanvas>(this)) {}

TBitmap::TBitmap(int32_t width, int32_t height) : TBitmap() { SetSize(width, height); }

void TBitmap::SetSize(int32_t width, int32_t height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    std::vector<TPixel> next(std::size_t(width) * std::size_t(height), 0);
    // Runs before the members change, as Row still needs the old pointer and stride: widening an
    // owned 2 x 2 bitmap to 3 moves pixel (0, 1) from index 2 to 3.
    for (int32_t y = 0; y < std::min(height, height_); ++y)
        for (int32_t x = 0; x < std::min(width, width_); ++x)
            next[std::size_t(y) * std::size_t(width) + std::size_t(x)] = Row(y)[x];
    own_ = std::move(next);
    pixels_ = own_.data();
    width_ = width;
    height_ = height;
    stride_ = width;
}

void TBitmap::Wrap(TPixel* pixels, int32_t width, int32_t height, int32_t stride)
{
    own_.clear();
    own_.shrink_to_fit();
    pixels_ = pixels;
    width_ = width;
    height_ = height;
    stride_ = stride;
}

void TBitmap::ThrowOutside(int32_t x, int32_t y) const
{
    throw std::out_of_range("pixel " + std::to_string(x) + "," + std::to_string(y) + " outside a " +
                            std::to_string(width_) + " x " + std::to_string(height_) + " bitmap");
}
