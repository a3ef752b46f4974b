#pragma once
#include "TGlyph.h"
#include <array>
#include <cstdint>
#include <span>

struct FT_LibraryRec_;
struct FT_FaceRec_;

// One built-in font at one pixel size. Each character is rendered the first
// time it is asked for and kept, so repeated text costs only the blending.
class TFontFace {
public:
    TFontFace(FT_LibraryRec_* library, std::span<const uint8_t> data, int32_t pixelSize);
    ~TFontFace();
    TFontFace(const TFontFace&) = delete;
    TFontFace& operator=(const TFontFace&) = delete;

    bool Loaded() const { return face_ != nullptr; }
    const uint8_t* Data() const { return data_; }
    int32_t PixelSize() const { return pixelSize_; }
    int32_t Ascent() const { return ascent_; }
    int32_t Descent() const { return descent_; }
    // Characters are Latin-1 bytes.
    const TGlyph& Glyph(uint8_t ch);

private:
    void Render(uint8_t ch, TGlyph& glyph);

    FT_FaceRec_* face_ = nullptr;
    const uint8_t* data_;
    int32_t pixelSize_;
    int32_t ascent_ = 0;
    int32_t descent_ = 0;
    std::array<TGlyph, 256> glyphs_;
    std::array<bool, 256> rendered_{};
};
