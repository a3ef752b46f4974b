/*
 * Builds complete BMP files in memory from a TBitmap by appending to a byte vector in file order:
 * file header, info header, then pixels. The sizes go into the headers before any pixel is
 * written, so the row arithmetic at the top of each method must match what its loop appends. Rows
 * go out bottom first, as a positive height in the header demands.
 */
#include "TBmpWriter.h"
#include "TBitmap.h"

namespace {

// Least significant byte first, whatever the host's byte order: 0x0102 in 2 bytes becomes 02 01.
void Put(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
}

constexpr uint32_t kFileHeader = 14;
constexpr uint32_t kInfoHeader = 40;
constexpr uint32_t kV5Header = 124;

void PutFileHeader(std::vector<uint8_t>& out, uint32_t headerSize, uint32_t imageSize)
{
    out.push_back('B');
    out.push_back('M');
    Put(out, kFileHeader + headerSize + imageSize, 4);
    Put(out, 0, 4);
    // Offset of the first pixel: 14 + 40 = 54 or 14 + 124 = 138.
    Put(out, kFileHeader + headerSize, 4);
}

// The fields that the 40-byte header and the V5 header share; 2835 pixels
// per metre is 72 dpi.
void PutInfo(std::vector<uint8_t>& out, uint32_t headerSize, const TBitmap& picture, uint32_t bits,
             uint32_t compression, uint32_t imageSize)
{
    Put(out, headerSize, 4);
    Put(out, uint32_t(picture.Width()), 4);
    Put(out, uint32_t(picture.Height()), 4);
    Put(out, 1, 2);
    Put(out, bits, 2);
    Put(out, compression, 4);
    Put(out, imageSize, 4);
    Put(out, 2835, 4);
    Put(out, 2835, 4);
    Put(out, 0, 4);
    Put(out, 0, 4);
}

}  // namespace

std::vector<uint8_t> TBmpWriter::Rgb24(const TBitmap& picture)
{
    // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and become 16.
    const uint32_t rowBytes = (uint32_t(picture.Width()) * 3 + 3) & ~3u;
    const uint32_t imageSize = rowBytes * uint32_t(picture.Height());
    std::vector<uint8_t> out;
    PutFileHeader(out, kInfoHeader, imageSize);
    PutInfo(out, kInfoHeader, picture, 24, 0, imageSize);
    for (int32_t y = picture.Height() - 1; y >= 0; --y) {
        const std::size_t start = out.size();
        for (int32_t x = 0; x < picture.Width(); ++x)
            Put(out, picture.Pixel(x, y), 3);
        out.resize(start + rowBytes, 0);
    }
    return out;
}

std::vector<uint8_t> TBmpWriter::Opaque32(const TBitmap& picture)
{
    const uint32_t imageSize = uint32_t(picture.Width()) * uint32_t(picture.Height()) * 4;
    std::vector<uint8_t> out;
    PutFileHeader(out, kV5Header, imageSize);
    // Compression 3 means bit fields: the four channel masks that follow define the pixel layout.
    PutInfo(out, kV5Header, picture, 32, 3, imageSize);
    Put(out, 0x00FF0000, 4);
    Put(out, 0x0000FF00, 4);
    Put(out, 0x000000FF, 4);
    Put(out, 0xFF000000, 4);
    Put(out, 0x73524742, 4);  // LCS_sRGB
    // These zeros also bring the header to its declared size: 40 + 16 + 4 + 48 + 16 = 124.
    out.resize(out.size() + 36 + 12, 0);  // end points and gamma, unused with sRGB
    Put(out, 4, 4);  // LCS_GM_IMAGES
    Put(out, 0, 4);
    Put(out, 0, 4);
    Put(out, 0, 4);
    for (int32_t y = picture.Height() - 1; y >= 0; --y)
        for (int32_t x = 0; x < picture.Width(); ++x)
            Put(out, 0xFF000000u | picture.Pixel(x, y), 4);
    return out;
}
