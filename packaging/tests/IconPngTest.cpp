#include "Assets.h"
#include "PictureCodec.h"
#include "TBitmap.h"
#include "TPngWriter.h"
#include <png.h>
#include <gtest/gtest.h>
#include <fstream>
#include <iterator>

namespace {

// A PNG decoded by libpng into 0xAARRGGBB pixels, top row first.
struct Decoded {
    int Width = 0;
    int Height = 0;
    bool HasAlpha = false;
    std::vector<uint32_t> Pixels;
    uint32_t At(int x, int y) const { return Pixels[std::size_t(y) * std::size_t(Width) + std::size_t(x)]; }
};

Decoded Decode(const std::vector<uint8_t>& file)
{
    Decoded out;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) {
        ADD_FAILURE() << "libpng: " << image.message;
        return out;
    }
    out.HasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_ARGB;
    std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
        ADD_FAILURE() << "libpng: " << image.message;
        return out;
    }
    out.Width = int(image.width);
    out.Height = int(image.height);
    for (std::size_t i = 0; i < bytes.size(); i += 4)
        out.Pixels.push_back(uint32_t(bytes[i]) << 24 | uint32_t(bytes[i + 1]) << 16 | uint32_t(bytes[i + 2]) << 8 |
                             bytes[i + 3]);
    return out;
}

std::vector<uint8_t> ReadFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every pixel differs from the others in each channel, and the picture is
// neither square nor symmetric, so swapped channels, a mirrored or flipped
// picture, or a transposed one all fail.
TEST(PngWriter, KeepsEveryPixelInPlace)
{
    const TPixel table[2][3] = {{0x000000, 0xFF8001, 0x123456}, {0xFFFFFF, 0x01FE7F, 0xA0B0C0}};
    TBitmap picture(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            picture.SetPixel(x, y, table[y][x]);
    const Decoded png = Decode(TPngWriter::Rgb24(picture));
    ASSERT_EQ(png.Width, 3);
    ASSERT_EQ(png.Height, 2);
    EXPECT_FALSE(png.HasAlpha);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(png.At(x, y), 0xFF000000u | table[y][x]) << x << "," << y;
}

// Pixels of a picture wrapped around foreign memory lie a stride apart,
// not a width apart.
TEST(PngWriter, ReadsAWrappedPictureByItsStride)
{
    std::vector<TPixel> memory = {0x010101, 0x020202, 0xDEAD00, 0x030303, 0x040404, 0xDEAD00};
    TBitmap picture;
    picture.Wrap(memory.data(), 2, 2, 3);
    const Decoded png = Decode(TPngWriter::Rgb24(picture));
    ASSERT_EQ(png.Pixels.size(), 4u);
    EXPECT_EQ(png.Pixels, (std::vector<uint32_t>{0xFF010101, 0xFF020202, 0xFF030303, 0xFF040404}));
}

TEST(PngWriter, WritesNothingForAnEmptyPicture)
{
    TBitmap empty;
    EXPECT_TRUE(TPngWriter::Rgb24(empty).empty());
}

// The file the desktop shows must be the very picture the window carries.
TEST(IconPng, IsTheBuiltInIconPixelForPixel)
{
    TBitmap icon;
    ASSERT_TRUE(LoadBmp(IconBmp(), icon));
    const std::vector<uint8_t> file = ReadFile(STAKORA_ICON_PNG);
    ASSERT_FALSE(file.empty()) << STAKORA_ICON_PNG;
    const Decoded png = Decode(file);
    ASSERT_EQ(png.Width, 64);
    ASSERT_EQ(png.Height, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(png.At(x, y), 0xFF000000u | icon.Pixel(x, y)) << x << "," << y;
    // The flat blue face between the studs, as the artist drew it.
    EXPECT_EQ(png.At(31, 31), 0xFF0055B6u);
}

}  // namespace
