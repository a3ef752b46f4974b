/*
 * Copies a bitmap into one flat list, gathering its alpha bits on the way.
 */
#include "IconPixels.h"

std::vector<uint32_t> IconPixels(const TBitmap& picture)
{
    std::vector<uint32_t> pixels;
    pixels.reserve(std::size_t(picture.Width()) * std::size_t(picture.Height()));
    uint32_t alpha = 0;
    for (int32_t y = 0; y < picture.Height(); ++y)
        for (int32_t x = 0; x < picture.Width(); ++x) {
            pixels.push_back(picture.Pixel(x, y));
            alpha |= pixels.back() & 0xFF000000u;
        }
    // Zero only if no pixel had an alpha bit; a single 0x01 leaves them all unchanged.
    if (!alpha)
        for (uint32_t& p : pixels)
            p |= 0xFF000000u;
    return pixels;
}
