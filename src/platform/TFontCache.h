#pragma once
#include "TFontFace.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Owns FreeType and every font face the game has asked for. The names are
// the Windows fonts the game was designed with; each maps onto a built-in
// free font of similar measures, and unknown names fall back to the one
// that stands in for "Arial".
class TFontCache {
public:
    static TFontCache& Instance();

    // The face for a font name at a size in points on a 96-dpi screen, or
    // null when no face can be made (a size below one pixel, a font error).
    TFontFace* Face(const std::string& name, int32_t points);

    static int32_t PixelSize(int32_t points);

private:
    TFontCache();
    ~TFontCache();
    TFontCache(const TFontCache&) = delete;
    TFontCache& operator=(const TFontCache&) = delete;

    FT_LibraryRec_* library_ = nullptr;
    std::vector<std::unique_ptr<TFontFace>> faces_;
};
