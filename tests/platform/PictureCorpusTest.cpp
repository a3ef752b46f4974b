/*
 * Decodes each listed corpus file with LoadJpeg or LoadBmp and compares its size and some of its
 * pixels with the table, or checks that the file is refused. The table drives a parameterised
 * test, so each file passes or fails under its own name.
 */
#include "PictureCodec.h"
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Probe {
    int32_t X, Y;
    TPixel Pixel;
};

// What each file of the picture fuzzer's seed corpus decodes to (see
// fuzz/make-picture-corpus); a refused file has no size.
struct Seed {
    // Both the name of the file in the corpus folder and the source of the test's name.
    const char* File;
    bool Jpeg;
    int32_t Width, Height;
    std::vector<Probe> Probes;
};

// A width of 0 marks a file that must be refused. Probes are compared exactly, so a JPEG decoder
// that rounds differently would need new values here.
const Seed kSeeds[] = {
    {"bmp-24-bottom-up", false, 3, 2,
     {{0, 0, 0xFF0000}, {1, 0, 0x00FF00}, {2, 0, 0x0000FF}, {0, 1, 0xFFFFFF}, {1, 1, 0x010203}, {2, 1, 0x804020}}},
    {"bmp-32-masks-top-down", false, 2, 2, {{0, 0, 0x0A141E}, {1, 0, 0x28323C}, {0, 1, 0x46505A}, {1, 1, 0xC89664}}},
    {"bmp-claims-huge", false, 0, 0, {}},
    {"jpeg-grey", true, 16, 8, {{0, 0, 0x282828}, {7, 7, 0x282828}, {8, 0, 0xC8C8C8}, {15, 7, 0xC8C8C8}}},
    {"jpeg-colour", true, 16, 16, {{0, 0, 0xFB7A1E}, {7, 7, 0xFB7A1E}, {8, 0, 0x3355DA}, {0, 8, 0x808080},
                                   {15, 15, 0xEBEBEB}}},
    {"jpeg-subsampled", true, 16, 16, {{0, 0, 0x9F5321}, {15, 15, 0xDB8F5D}, {15, 0, 0xC77B49}, {0, 15, 0xB36735}}},
    {"jpeg-claims-huge", true, 0, 0, {}},
    {"jpeg-claims-large-truncated", true, 0, 0, {}},
    {"jpeg-progressive-claims-large", true, 0, 0, {}},
    {"jpeg-truncated", true, 0, 0, {}},
    {"panel.jpg", true, 147, 497, {{75, 70, 0xC0C0C0}, {75, 50, 0xF9F9F9}, {132, 105, 0x7E7E7E}, {20, 105, 0xF9F9F9}}},
};

// A file that cannot be opened gives an empty vector, which the test catches before decoding;
// otherwise a refused seed would pass without having been read.
std::vector<uint8_t> Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// GoogleTest finds this by argument lookup and shows the file name in place of the raw bytes of
// the struct.
void PrintTo(const Seed& seed, std::ostream* os) { *os << seed.File; }

class PictureCorpusTest : public ::testing::TestWithParam<Seed> {};

// A refused file leaves the bitmap as it was.
TEST_P(PictureCorpusTest, DecodesToItsPixelsOrIsRefused)
{
    const Seed& seed = GetParam();
    const auto bytes = Read(std::string(STAKORA_PICTURE_CORPUS) + "/" + seed.File);
    ASSERT_FALSE(bytes.empty()) << seed.File;
    // An odd size and a known pixel make any change by a refused load visible.
    TBitmap out(2, 1);
    out.SetPixel(0, 0, 0x123456);
    const bool ok = seed.Jpeg ? LoadJpeg(bytes, out) : LoadBmp(bytes, out);
    ASSERT_EQ(ok, seed.Width > 0);
    if (!ok) {
        EXPECT_EQ(out.Width(), 2);
        EXPECT_EQ(out.Height(), 1);
        EXPECT_EQ(out.Pixel(0, 0), 0x123456u);
        return;
    }
    EXPECT_EQ(out.Width(), seed.Width);
    EXPECT_EQ(out.Height(), seed.Height);
    for (const Probe& p : seed.Probes)
        EXPECT_EQ(out.Pixel(p.X, p.Y), p.Pixel) << std::hex << out.Pixel(p.X, p.Y) << std::dec << " at " << p.X
                                                << "," << p.Y;
}

INSTANTIATE_TEST_SUITE_P(Seeds, PictureCorpusTest, ::testing::ValuesIn(kSeeds), [](const auto& info) {
    std::string name;
    // Test names may not hold dots or hyphens, so panel.jpg becomes paneljpg. Two files that
    // differ only in such signs would clash.
    for (const char* c = info.param.File; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name;
});

}  // namespace
