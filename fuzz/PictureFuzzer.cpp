#include "PictureCodec.h"
#include <cstdio>
#include <cstdlib>
#include <span>

namespace {

// A decoder that fails must leave the bitmap as it was; one that succeeds
// must give a picture of a size the program can hold.
void Check(bool (*decode)(std::span<const uint8_t>, TBitmap&), const char* name, std::span<const uint8_t> bytes)
{
    TBitmap out(2, 1);
    out.SetPixel(1, 0, 0x123456);
    const bool ok = decode(bytes, out);
    const bool sound = ok ? out.Width() > 0 && out.Height() > 0 && out.Width() <= 16384 && out.Height() <= 16384
                          : out.Width() == 2 && out.Height() == 1 && out.Pixel(1, 0) == 0x123456;
    if (!sound) {
        std::fprintf(stderr, "%s %s and left a %d x %d bitmap\n", name, ok ? "succeeded" : "failed", out.Width(),
                     out.Height());
        std::abort();
    }
}

}  // namespace

// Every input goes to both decoders: each must refuse what is not its own.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    Check(LoadBmp, "LoadBmp", bytes);
    Check(LoadJpeg, "LoadJpeg", bytes);
    return 0;
}
