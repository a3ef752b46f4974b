/*
 * Packs a picture into tight 24-bit rows and has libpng encode them as a PNG file in memory. An
 * empty picture or a libpng error gives an empty vector.
 */
#include "TPngWriter.h"
#include "TBitmap.h"
#include <png.h>

std::vector<uint8_t> TPngWriter::Rgb24(const TBitmap& picture)
{
    const int32_t w = picture.Width();
    const int32_t h = picture.Height();
    if (w <= 0 || h <= 0)
        return {};
    std::vector<uint8_t> rows(std::size_t(w) * std::size_t(h) * 3);
    uint8_t* d = rows.data();
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            // 0x123456 goes out as the bytes 12, 34, 56, the red, green, blue order that
            // PNG_FORMAT_RGB names.
            const TPixel p = picture.Pixel(x, y);
            *d++ = uint8_t(p >> 16);
            *d++ = uint8_t(p >> 8);
            *d++ = uint8_t(p);
        }

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(w);
    image.height = png_uint_32(h);
    image.format = PNG_FORMAT_RGB;
    // The first call only measures, so the buffer is allocated once.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rows.data(), 0, nullptr))
        return {};
    std::vector<uint8_t> file(size);
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, rows.data(), 0, nullptr))
        return {};
    // The second call sets size to the bytes it really wrote.
    file.resize(size);
    return file;
}
