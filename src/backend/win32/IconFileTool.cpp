// Writes the built-in icon picture as an .ico file for the program's
// resources: stakora-ico OUTPUT.
#include "Assets.h"
#include "IconImage.h"
#include "PictureCodec.h"
#include <cstdio>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.ico\n", argv[0]);
        return 2;
    }
    TBitmap icon;
    if (!LoadBmp(IconBmp(), icon)) {
        std::fprintf(stderr, "the built-in icon picture does not decode\n");
        return 1;
    }
    const auto bytes = IcoFile(icon);
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return out ? 0 : 1;
}
