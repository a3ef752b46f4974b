#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A JPEG file as libjpeg decodes it, with the header facts a test checks:
// sampling factors, quantisation tables and the kind of frame.
struct JpegFile {
    int Width = 0;
    int Height = 0;
    int Components = 0;
    int Precision = 0;
    bool Jfif = false;
    bool Progressive = false;
    bool Arithmetic = false;
    // Whether the frame marker is SOF0, the baseline one.
    bool BaselineFrame = false;
    std::vector<std::array<int, 2>> Sampling;
    std::vector<std::vector<int>> QuantTables;
    // Decoded RGB, top row first.
    std::vector<std::array<int, 3>> Pixels;

    const std::array<int, 3>& At(int x, int y) const { return Pixels[std::size_t(y) * std::size_t(Width) + std::size_t(x)]; }

    static JpegFile Read(const std::string& path);
};
