/*
 * Checks the pixel output of LoadBmp and LoadJpeg against the separate readers BmpFile and
 * JpegFile. Each test takes the same asset twice, by path through the reader and as raw bytes
 * through the loader, then compares the sizes and each pixel. The sizes are asserted first,
 * because the pixel loops take their bounds from the reader's copy.
 */
#include "BmpFile.h"
#include "JpegFile.h"
#include "PictureCodec.h"
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string Path(const char* name) { return std::string(STAKORA_ASSETS_DIR) + "/" + name; }

std::vector<uint8_t> Bytes(const char* name)
{
    // A file that cannot be opened gives an empty vector; nothing is reported here.
    std::ifstream in(Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class BmpDecoderTest : public ::testing::TestWithParam<const char*> {};

}  // namespace

// The game's own decoders give exactly the pixels that these tests' separate
// readers find in each committed picture.
TEST_P(BmpDecoderTest, GivesThePixelsOfTheFile)
{
    const BmpFile file = BmpFile::Read(Path(GetParam()));
    TBitmap decoded;
    ASSERT_TRUE(LoadBmp(Bytes(GetParam()), decoded));
    ASSERT_EQ(decoded.Width(), file.Width);
    ASSERT_EQ(decoded.Height(), file.Height());
    // Rgb masks off the alpha byte, so Pixel has to return plain 0xRRGGBB values for all three
    // pictures.
    for (int32_t y = 0; y < file.Height(); ++y)
        for (int32_t x = 0; x < file.Width; ++x)
            ASSERT_EQ(decoded.Pixel(x, y), file.Rgb(x, y)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Pictures, BmpDecoderTest, ::testing::Values("tiles.bmp", "title.bmp", "icon.bmp"),
                         [](const auto& info) {
                             // gtest accepts only letters, digits and underscores in these names,
                             // so the text is cut at the first dot: "tiles.bmp" runs as "tiles".
                             const std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

TEST(JpegDecoderTest, GivesThePixelsOfTheSidePanel)
{
    const JpegFile file = JpegFile::Read(Path("panel.jpg"));
    TBitmap decoded;
    ASSERT_TRUE(LoadJpeg(Bytes("panel.jpg"), decoded));
    ASSERT_EQ(decoded.Width(), file.Width);
    ASSERT_EQ(decoded.Height(), file.Height);
    for (int32_t y = 0; y < file.Height; ++y)
        for (int32_t x = 0; x < file.Width; ++x) {
            const auto& p = file.At(x, y);
            ASSERT_EQ(decoded.Pixel(x, y), MakePixel(uint8_t(p[0]), uint8_t(p[1]), uint8_t(p[2]))) << x << "," << y;
        }
}
