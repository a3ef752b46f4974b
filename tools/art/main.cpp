// Draws the game's four pictures and the web page's maskable icon into the folder given on the command line.
// The output depends on nothing but this program and the fonts, so running it
// again gives the same bytes.
#include "TBitmap.h"
#include "TBmpWriter.h"
#include "TIconArt.h"
#include "TJpegWriter.h"
#include "TPanelArt.h"
#include "TTileSheetArt.h"
#include "TTitleArt.h"
#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

void Save(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: stakora-art OUTPUT-FOLDER [FONT-FOLDER]\n");
        return 2;
    }
    const std::string folder = argv[1];
    const std::string fonts = argc == 3 ? argv[2] : STAKORA_FONT_DIR;
    try {
        TBitmap picture;
        TTileSheetArt::Draw(picture);
        Save(folder + "/tiles.bmp", TBmpWriter::Rgb24(picture));
        TTitleArt::Draw(fonts, picture);
        Save(folder + "/title.bmp", TBmpWriter::Rgb24(picture));
        TPanelArt::Draw(fonts, picture);
        Save(folder + "/panel.jpg", TJpegWriter::NearlyLossless(picture));
        TIconArt::Draw(picture);
        Save(folder + "/icon.bmp", TBmpWriter::Opaque32(picture));
        TIconArt::DrawMaskable(picture);
        Save(folder + "/icon-maskable.bmp", TBmpWriter::Opaque32(picture));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "stakora-art: %s\n", e.what());
        return 1;
    }
    return 0;
}
