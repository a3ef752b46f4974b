#pragma once
#include <cstdint>
#include <vector>

class TBitmap;

// Baseline JFIF with 2x2 chroma subsampling and quantisation steps of 1 and 2,
// which keeps flat areas within a level or two of the original.
class TJpegWriter {
public:
    static std::vector<uint8_t> NearlyLossless(const TBitmap& picture);
};
