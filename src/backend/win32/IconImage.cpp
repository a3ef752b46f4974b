/*
 * Builds icon bytes by appending little-endian numbers to a vector. IconImage writes a 40-byte
 * header, the pixels and a mask; IcoFile puts the file header and a single directory entry in
 * front of that block.
 */
#include "IconImage.h"
#include "IconPixels.h"

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

}  // namespace

std::vector<uint8_t> IconImage(const TBitmap& picture)
{
    const uint32_t w = uint32_t(picture.Width());
    const uint32_t h = uint32_t(picture.Height());
    // Mask rows are padded to whole 32-bit words.
    const uint32_t maskStride = (w + 31) / 32 * 4;
    std::vector<uint8_t> out;
    // At 48 by 48 a mask row takes (48 + 31) / 32 * 4 = 8 bytes, so the whole is 40 + 9216 + 384 =
    // 9640 bytes.
    out.reserve(40 + w * h * 4 + maskStride * h);
    Put32(out, 40);
    Put32(out, w);
    Put32(out, h * 2);  // the colours and the mask, one above the other
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, 0);  // uncompressed
    Put32(out, w * h * 4 + maskStride * h);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    const std::vector<uint32_t> pixels = IconPixels(picture);
    // y is unsigned, so it is tested before it is lowered: the rows run from h - 1 down to 0, and
    // a height of 0 writes none.
    for (uint32_t y = h; y-- > 0;)
        for (uint32_t x = 0; x < w; ++x)
            Put32(out, pixels[std::size_t(y) * w + x]);
    // A mask of zeros hides nothing; the pixels' alpha alone decides what shows.
    out.insert(out.end(), std::size_t(maskStride) * h, 0);
    return out;
}

std::vector<uint8_t> IcoFile(const TBitmap& picture)
{
    const std::vector<uint8_t> image = IconImage(picture);
    std::vector<uint8_t> out;
    Put16(out, 0);
    Put16(out, 1);  // an icon, not a cursor
    Put16(out, 1);  // one image
    // A size of 256 is written as 0.
    out.push_back(uint8_t(picture.Width() >= 256 ? 0 : picture.Width()));
    out.push_back(uint8_t(picture.Height() >= 256 ? 0 : picture.Height()));
    out.push_back(0);
    out.push_back(0);
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, uint32_t(image.size()));
    // Where the image starts: after the 6-byte header and one 16-byte entry.
    Put32(out, 6 + 16);
    out.insert(out.end(), image.begin(), image.end());
    return out;
}
