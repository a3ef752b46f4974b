#pragma once
#include <cstdint>
#include <vector>

class TBitmap;

// Windows bitmap files: 24-bit with the plain 40-byte header, and 32-bit with
// the V5 header whose masks say that the fourth byte is alpha.
class TBmpWriter {
public:
    static std::vector<uint8_t> Rgb24(const TBitmap& picture);
    // Every pixel gets alpha 255.
    static std::vector<uint8_t> Opaque32(const TBitmap& picture);
};
