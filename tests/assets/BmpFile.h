#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What a test needs to know of a Windows bitmap file: its header fields and
// its pixels, top row first, as 0xAARRGGBB (alpha 0 when the file has none).
struct BmpFile {
    uint32_t HeaderSize = 0;
    uint32_t BitsPerPixel = 0;
    uint32_t Compression = 0;
    uint32_t Planes = 0;
    uint32_t PaletteColours = 0;
    uint32_t AlphaMask = 0;
    int32_t Width = 0;
    int32_t RawHeight = 0;
    std::vector<uint32_t> Pixels;

    int32_t Height() const { return RawHeight < 0 ? -RawHeight : RawHeight; }
    uint32_t At(int32_t x, int32_t y) const { return Pixels[std::size_t(y) * std::size_t(Width) + std::size_t(x)]; }
    uint32_t Rgb(int32_t x, int32_t y) const { return At(x, y) & 0xFFFFFF; }

    // Fails the calling test and returns an empty file when the file is unreadable.
    static BmpFile Read(const std::string& path);
};
