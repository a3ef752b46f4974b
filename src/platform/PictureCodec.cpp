#include "PictureCodec.h"
#include "ForgetBuiltIn.h"
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <algorithm>
#include <vector>

namespace {

// The largest side either decoder accepts; the game's pictures are far smaller.
constexpr uint32_t kMaxSide = 16384;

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
    if (width <= 0 || rawHeight == 0 || width > int32_t(kMaxSide) || rawHeight > int32_t(kMaxSide) ||
        rawHeight < -int32_t(kMaxSide))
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

// What libjpeg may allocate for its own tables and buffers. A progressive
// picture keeps every coefficient, 6 bytes a pixel; 64 MiB covers a picture
// several times the screen's size.
constexpr long kMaxDecoderMemory = 64L << 20;
constexpr std::size_t kReservedPixels = std::size_t(1) << 20;

struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

[[noreturn]] void OnJpegError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

// libjpeg only warns about damaged data and goes on with made-up pixels; a
// built-in picture is never damaged, so a warning fails the decoding too.
void OnJpegMessage(j_common_ptr info, int level)
{
    if (level < 0)
        OnJpegError(info);
}

// Everything that changes while libjpeg may jump back lives here, in the
// caller's frame, not in the frame that calls setjmp, whose non-volatile
// locals would be indeterminate after the jump. The destructor frees the
// decompressor on every way out.
struct JpegDecoder {
    jpeg_decompress_struct info{};
    JpegError err{};
    std::vector<uint8_t> row;
    // Rows are appended as they are decoded, so a header that claims a huge
    // picture costs memory only for the data that is really there beyond
    // what is reserved up front.
    std::vector<TPixel> pixels;

    JpegDecoder()
    {
        info.err = jpeg_std_error(&err.mgr);
        err.mgr.error_exit = OnJpegError;
        err.mgr.emit_message = OnJpegMessage;
    }
    ~JpegDecoder() { jpeg_destroy_decompress(&info); }
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;
};

// Runs with a jump back set up; it owns nothing, so the jump leaves nothing
// behind. It is a function of its own because the web build sends each
// call made by a function that calls setjmp out through the browser and
// back, and the rows' calls made hundreds of those trips.
[[gnu::noinline]] bool DecodeAll(JpegDecoder& d, std::span<const uint8_t> file)
{
    jpeg_create_decompress(&d.info);
    d.info.mem->max_memory_to_use = kMaxDecoderMemory;
    jpeg_mem_src(&d.info, file.data(), static_cast<unsigned long>(file.size()));
    if (jpeg_read_header(&d.info, TRUE) != JPEG_HEADER_OK)
        return false;
    if (d.info.image_width == 0 || d.info.image_height == 0 || d.info.image_width > kMaxSide ||
        d.info.image_height > kMaxSide)
        return false;
    d.info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d.info);
    const std::size_t width = d.info.output_width;
    d.row.resize(width * std::size_t(d.info.output_components));
    // Room for a picture of up to a few megabytes at once: growing row by row
    // copied the picture over and over and first touched twice its memory,
    // which the page pays for before its first frame.
    d.pixels.reserve(std::min(width * std::size_t(d.info.output_height), kReservedPixels));
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW rows[1] = {d.row.data()};
        if (jpeg_read_scanlines(&d.info, rows, 1) != 1)
            return false;
        const std::size_t at = d.pixels.size();
        d.pixels.resize(at + width);
        for (std::size_t x = 0; x < width; ++x)
            d.pixels[at + x] = MakePixel(d.row[x * 3], d.row[x * 3 + 1], d.row[x * 3 + 2]);
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

bool Decode(JpegDecoder& d, std::span<const uint8_t> file)
{
    if (setjmp(d.err.jump))
        return false;
    return DecodeAll(d, file);
}

}  // namespace

bool LoadJpeg(std::span<const uint8_t> file, TBitmap& out)
{
    JpegDecoder d;
    if (!Decode(d, file))
        return false;
    const int32_t width = int32_t(d.info.output_width), height = int32_t(d.info.output_height);
    out.SetSize(width, height);
    for (int32_t y = 0; y < height; ++y)
        std::copy_n(d.pixels.data() + std::size_t(y) * std::size_t(width), width, out.ScanLine(y));
    return true;
}

bool LoadBuiltInBmp(std::span<const uint8_t> file, TBitmap& out)
{
    const bool ok = LoadBmp(file, out);
    ForgetBuiltIn(file);
    return ok;
}

bool LoadBuiltInJpeg(std::span<const uint8_t> file, TBitmap& out)
{
    const bool ok = LoadJpeg(file, out);
    ForgetBuiltIn(file);
    return ok;
}
