// Writes the program's built-in icon as a PNG file for the desktop's icon
// theme, so the installed icon is the very picture the window carries.
// Usage: stakora-icon-png OUT.png
#include "Assets.h"
#include "PictureCodec.h"
#include "TBitmap.h"
#include "TPngWriter.h"
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    TBitmap icon;
    if (!LoadBmp(IconBmp(), icon)) {
        std::fprintf(stderr, "the built-in icon does not decode\n");
        return 1;
    }
    const std::vector<uint8_t> png = TPngWriter::Rgb24(icon);
    if (png.empty()) {
        std::fprintf(stderr, "libpng could not encode the icon\n");
        return 1;
    }
    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    const bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    if (std::fclose(f) != 0 || !ok) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
