#pragma once
#include <cstdint>
#include <vector>

class TBitmap;

// PNG files of our pictures, for the desktop that shows the program's icon
// outside its window. Our pictures carry no alpha, so the file has none.
class TPngWriter {
public:
    // Eight bits per channel; empty when libpng refuses the picture.
    static std::vector<uint8_t> Rgb24(const TBitmap& picture);
};
