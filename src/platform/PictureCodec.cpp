#include "PictureCodec.h"
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <algorithm>
#include <vector>

namespace {

uint32_t Le(std::span<const uint8_t> f, std::size_t at, int bytes)
{
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | f[at + std::size_t(i)];
    return v;
}

int Shift(uint32_t mask)
{
    int s = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++s;
    }
    return s;
}

}  // namespace

bool LoadBmp(std::span<const uint8_t> f, TBitmap& out)
{
    if (f.size() < 54 || f[0] != 'B' || f[1] != 'M')
        return false;
    const uint32_t offset = Le(f, 10, 4);
    const uint32_t header = Le(f, 14, 4);
    const int32_t width = int32_t(Le(f, 18, 4));
    const int32_t rawHeight = int32_t(Le(f, 22, 4));
    const uint32_t bpp = Le(f, 28, 2);
    const uint32_t compression = Le(f, 30, 4);
    if (width <= 0 || rawHeight == 0 || width > 16384 || rawHeight > 16384 || rawHeight < -16384)
        return false;
    if (!(bpp == 24 && compression == 0) && !(bpp == 32 && (compression == 0 || compression == 3)))
        return false;
    uint32_t masks[3] = {0xFF0000, 0xFF00, 0xFF};
    if (compression == 3) {
        const std::size_t at = header >= 52 ? 54 : 14 + header;
        if (f.size() < at + 12)
            return false;
        for (int i = 0; i < 3; ++i)
            masks[i] = Le(f, at + std::size_t(i) * 4, 4);
    }
    const bool bottomUp = rawHeight > 0;
    const int32_t height = bottomUp ? rawHeight : -rawHeight;
    const std::size_t rowBytes = (std::size_t(width) * bpp / 8 + 3) & ~std::size_t(3);
    if (offset > f.size() || rowBytes * std::size_t(height) > f.size() - offset)
        return false;
    out.SetSize(width, height);
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* src = f.data() + offset + rowBytes * std::size_t(bottomUp ? height - 1 - y : y);
        TPixel* dst = out.ScanLine(y);
        for (int32_t x = 0; x < width; ++x) {
            if (bpp == 24) {
                const uint8_t* p = src + x * 3;
                dst[x] = MakePixel(p[2], p[1], p[0]);
            } else {
                const uint32_t v = Le(f, std::size_t(src - f.data()) + std::size_t(x) * 4, 4);
                uint8_t c[3];
                for (int i = 0; i < 3; ++i)
                    c[i] = uint8_t((v & masks[i]) >> Shift(masks[i]));
                dst[x] = MakePixel(c[0], c[1], c[2]);
            }
        }
    }
    return true;
}

namespace {

struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

void OnJpegError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

void Quiet(j_common_ptr, int) {}

}  // namespace

bool LoadJpeg(std::span<const uint8_t> file, TBitmap& out)
{
    jpeg_decompress_struct info{};
    JpegError err{};
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = OnJpegError;
    err.mgr.emit_message = Quiet;
    // Objects that own memory are made before the jump target, so an error
    // jumps back into their scope and they are freed as usual.
    TBitmap decoded;
    std::vector<uint8_t> row;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    decoded.SetSize(int32_t(info.output_width), int32_t(info.output_height));
    row.resize(std::size_t(info.output_width) * 3);
    while (info.output_scanline < info.output_height) {
        const int32_t y = int32_t(info.output_scanline);
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        TPixel* dst = decoded.ScanLine(y);
        for (uint32_t x = 0; x < info.output_width; ++x)
            dst[x] = MakePixel(row[x * 3], row[x * 3 + 1], row[x * 3 + 2]);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    out.SetSize(decoded.Width(), decoded.Height());
    for (int32_t y = 0; y < decoded.Height(); ++y)
        std::copy_n(decoded.ScanLine(y), decoded.Width(), out.ScanLine(y));
    return true;
}
