/*
 * Reads a whole bitmap file into memory and decodes its header and its 24-bit or 32-bit pixels
 * into rows from top to bottom, each pixel as alpha, red, green and blue from the high byte down.
 * A file it cannot decode fails the running test and comes back without pixels.
 */
#include "BmpFile.h"
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

// Little-endian, so it starts at the last byte: 36 04 in hex gives 0x0436. Reading past the end
// throws, through at().
uint32_t Le(const std::vector<uint8_t>& f, std::size_t at, int bytes)
{
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | f.at(at + std::size_t(i));
    return v;
}

// Moves the masked bits down to bit 0 without scaling them to 8 bits: 0x123456 with mask 0xFF00
// gives 0x34. A zero mask must return early, or the loop would never end.
uint32_t Channel(uint32_t value, uint32_t mask)
{
    if (mask == 0)
        return 0;
    while ((mask & 1) == 0) {
        mask >>= 1;
        value >>= 1;
    }
    return value & mask;
}

}  // namespace

BmpFile BmpFile::Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> f{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    BmpFile bmp;
    if (f.size() < 54 || f[0] != 'B' || f[1] != 'M') {
        ADD_FAILURE() << path << " is not a bitmap file";
        return bmp;
    }
    EXPECT_EQ(Le(f, 2, 4), f.size()) << path << ": file size field";
    const uint32_t offset = Le(f, 10, 4);
    bmp.HeaderSize = Le(f, 14, 4);
    bmp.Width = int32_t(Le(f, 18, 4));
    bmp.RawHeight = int32_t(Le(f, 22, 4));
    bmp.Planes = Le(f, 26, 2);
    bmp.BitsPerPixel = Le(f, 28, 2);
    bmp.Compression = Le(f, 30, 4);
    bmp.PaletteColours = Le(f, 46, 4);
    // In the order red, green, blue, alpha. Without masks in the file, alpha decodes as 0.
    uint32_t masks[4] = {0xFF0000, 0xFF00, 0xFF, 0};
    if (bmp.Compression == 3)
        for (int i = 0; i < 4; ++i)
            masks[i] = Le(f, 54 + std::size_t(i) * 4, 4);
    bmp.AlphaMask = masks[3];

    const std::size_t bytesPerPixel = bmp.BitsPerPixel / 8;
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 3 bytes take 16, not 15.
    const std::size_t rowBytes = (std::size_t(bmp.Width) * bytesPerPixel + 3) & ~std::size_t(3);
    const int32_t height = bmp.Height();
    if ((bytesPerPixel != 3 && bytesPerPixel != 4) || offset + rowBytes * std::size_t(height) > f.size()) {
        ADD_FAILURE() << path << ": unexpected pixel format or short file";
        return bmp;
    }
    bmp.Pixels.resize(std::size_t(bmp.Width) * std::size_t(height));
    for (int32_t y = 0; y < height; ++y) {
        // A positive height means the bottom row is stored first, so with 4 rows the top one is
        // stored row 3.
        const std::size_t row = offset + rowBytes * std::size_t(bmp.RawHeight > 0 ? height - 1 - y : y);
        for (int32_t x = 0; x < bmp.Width; ++x) {
            const uint32_t v = Le(f, row + std::size_t(x) * bytesPerPixel, int(bytesPerPixel));
            const uint32_t argb = Channel(v, masks[3]) << 24 | Channel(v, masks[0]) << 16 |
                                  Channel(v, masks[1]) << 8 | Channel(v, masks[2]);
            bmp.Pixels[std::size_t(y) * std::size_t(bmp.Width) + std::size_t(x)] = argb;
        }
    }
    return bmp;
}
