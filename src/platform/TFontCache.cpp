#include "TFontCache.h"
#include "Fonts.h"
#include <ft2build.h>
#include FT_FREETYPE_H
#include <algorithm>
#include <cctype>
#include <climits>

namespace {

bool SameName(const std::string& a, const char* b)
{
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && !b[i];
}

std::span<const uint8_t> FontData(const std::string& name)
{
    if (SameName(name, "Tahoma"))
        return DejaVuSansCondensedTtf();
    return LiberationSansTtf();
}

}  // namespace

TFontCache& TFontCache::Instance()
{
    // A function-local owner, so FreeType and its faces are freed at exit.
    static TFontCache cache;
    return cache;
}

TFontCache::TFontCache()
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0)
        library_ = library;
}

TFontCache::~TFontCache()
{
    faces_.clear();
    if (library_)
        FT_Done_FreeType(library_);
}

int32_t TFontCache::PixelSize(int32_t points)
{
    // Points to pixels at 96 dpi, rounded to the nearest pixel: 22 pt is 29 px.
    return int32_t(std::min<int64_t>((int64_t(points) * 4 + 1) / 3, INT32_MAX));
}

TFontFace* TFontCache::Face(const std::string& name, int32_t points)
{
    const int32_t pixels = PixelSize(points);
    if (!library_ || pixels < 1)
        return nullptr;
    const uint8_t* data = FontData(name).data();
    for (const auto& face : faces_)
        if (face->Data() == data && face->PixelSize() == pixels)
            return face->Loaded() ? face.get() : nullptr;
    // A face that fails to load is kept too, so the failure is not retried on every call.
    faces_.push_back(std::make_unique<TFontFace>(library_, FontData(name), pixels));
    return faces_.back()->Loaded() ? faces_.back().get() : nullptr;
}
