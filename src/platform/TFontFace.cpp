/*
 * Opens a font held in memory with FreeType and turns its characters into coverage masks on
 * demand. If opening or sizing fails, the constructor leaves the face null and the metrics at
 * zero; Glyph needs a loaded face. Glyph has Render fill a character's slot on the first request
 * and afterwards returns that slot. FreeType reads the font bytes in place, so they must outlive
 * this object.
 */
#include "TFontFace.h"
#include <ft2build.h>
#include FT_FREETYPE_H
#include <cstdlib>

namespace {

// FreeType measures in 1/64 pixel. Halves round away from zero: 96 (1.5 pixels) gives 2 and -96
// gives -2.
int32_t Round26Dot6(FT_Pos v) { return int32_t(v >= 0 ? (v + 32) >> 6 : -((-v + 32) >> 6)); }

}  // namespace

TFontFace::TFontFace(FT_LibraryRec_* library, std::span<const uint8_t> data, int32_t pixelSize)
    : data_(data.data()), pixelSize_(pixelSize)
{
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, data.data(), FT_Long(data.size()), 0, &face) != 0)
        return;
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize)) != 0) {
        FT_Done_Face(face);
        return;
    }
    face_ = face;
    ascent_ = Round26Dot6(face->size->metrics.ascender);
    // FreeType's descender is negative below the baseline; it is kept as a positive distance.
    descent_ = -Round26Dot6(face->size->metrics.descender);
}

TFontFace::~TFontFace()
{
    if (face_)
        FT_Done_Face(face_);
}

const TGlyph& TFontFace::Glyph(uint8_t ch)
{
    if (!rendered_[ch]) {
        Render(ch, glyphs_[ch]);
        // Set even when Render gave up early, so a failing character is not tried again.
        rendered_[ch] = true;
    }
    return glyphs_[ch];
}

void TFontFace::Render(uint8_t ch, TGlyph& glyph)
{
    // Latin-1 bytes are the first 256 Unicode code points. A character the
    // font lacks gets glyph 0, the font's own box for missing characters.
    const FT_UInt index = FT_Get_Char_Index(face_, ch);
    if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT) != 0)
        return;
    FT_GlyphSlot slot = face_->glyph;
    // Read before rendering, so a glyph without a usable mask still moves the pen.
    glyph.Advance = Round26Dot6(slot->advance.x);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return;
    const FT_Bitmap& bm = slot->bitmap;
    glyph.Left = slot->bitmap_left;
    glyph.Top = slot->bitmap_top;
    glyph.Width = int32_t(bm.width);
    glyph.Rows = int32_t(bm.rows);
    glyph.Coverage.resize(std::size_t(glyph.Width) * std::size_t(glyph.Rows));
    const int32_t pitch = std::abs(bm.pitch);
    for (int32_t r = 0; r < glyph.Rows; ++r) {
        // A negative pitch stores the bottom row first.
        const int32_t srcRow = bm.pitch >= 0 ? r : glyph.Rows - 1 - r;
        const uint8_t* src = bm.buffer + std::ptrdiff_t(srcRow) * pitch;
        for (int32_t c = 0; c < glyph.Width; ++c)
            glyph.Coverage[std::size_t(r) * std::size_t(glyph.Width) + std::size_t(c)] = src[c];
    }
}
