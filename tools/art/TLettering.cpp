/*
 * Draws text through FreeType into a TMask and finds the size and horizontal scale that make its
 * ink fill a box. Fitting works by trial: SizeFor and FitWidth bisect over Measure, which renders
 * the text on a scratch mask and reads back its ink box, and Place then renders the final mask.
 * The methods share one FreeType face, whose size and transform each Render sets anew, so even the
 * const methods change it and must not run at once on one object.
 */
#include "TLettering.h"
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

TLettering::TLettering(const std::string& fontFile)
{
    if (FT_Init_FreeType(&library_) != 0)
        throw std::runtime_error("FreeType does not start");
    if (FT_New_Face(library_, fontFile.c_str(), 0, &face_) != 0)
        throw std::runtime_error("cannot read the font " + fontFile);
}

TLettering::~TLettering()
{
    // The face goes first, since closing the library frees its remaining faces too.
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

// Hinting is off: it would snap stems to whole pixels differently at each
// trial size and make the fitting below jump about.
TMask TLettering::Render(std::string_view text, double pixelSize, double xScale, int width, int height,
                         int penX, int baseline) const
{
    TMask mask(width, height);
    // FreeType counts in 1/64 pixel here, and at 72 dpi a point is a pixel: size 12.5 becomes 800.
    FT_Set_Char_Size(face_, 0, FT_F26Dot6(std::lround(pixelSize * 64)), 72, 72);
    FT_Matrix matrix{FT_Fixed(std::lround(xScale * 65536)), 0, 0, 0x10000};
    FT_Pos pen = FT_Pos(penX) * 64;
    FT_UInt previous = 0;
    for (char ch : text) {
        const FT_UInt glyph = FT_Get_Char_Index(face_, FT_ULong(static_cast<unsigned char>(ch)));
        if (previous != 0 && FT_HAS_KERNING(face_)) {
            FT_Vector kern{};
            FT_Get_Kerning(face_, previous, glyph, FT_KERNING_UNFITTED, &kern);
            // Kerning comes without the face's transform, so the horizontal scale is applied by
            // hand.
            pen += FT_Pos(std::lround(kern.x * xScale));
        }
        FT_Vector delta{pen, 0};
        FT_Set_Transform(face_, &matrix, &delta);
        if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            throw std::runtime_error("cannot load a letter");
        // The outline is already scaled when it is thickened, so the added weight stays in real
        // pixels however narrow the text.
        if (extraWeight_ > 0)
            FT_Outline_Embolden(&face_->glyph->outline, FT_Pos(std::lround(extraWeight_ * 64)));
        if (FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0)
            throw std::runtime_error("cannot draw a letter");
        const FT_GlyphSlot slot = face_->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row)
            for (unsigned col = 0; col < bitmap.width; ++col) {
                const int x = slot->bitmap_left + int(col);
                const int y = baseline - slot->bitmap_top + int(row);
                if (x < 0 || y < 0 || x >= width || y >= height)
                    continue;
                const float cover = bitmap.buffer[int(row) * bitmap.pitch + int(col)] / 255.0f;
                // The maximum keeps overlapping letters from adding up beyond full coverage.
                mask.At(x, y) = std::max(mask.At(x, y), cover);
            }
        // The advance already carries xScale from the transform; tracking and extra weight are in
        // final pixels and stay unscaled.
        pen += slot->advance.x + FT_Pos(std::lround((tracking_ + extraWeight_) * 64));
        previous = glyph;
    }
    FT_Set_Transform(face_, nullptr, nullptr);
    return mask;
}

TBox TLettering::Measure(std::string_view text, double pixelSize, double xScale) const
{
    // The margin leaves room for ink beyond the advances. Three letters at size 20 and scale 1 get
    // a margin of 28, a 116 x 96 mask and a baseline at 58.
    const int margin = int(pixelSize) + 8;
    const int width = int(pixelSize * double(text.size()) * std::max(xScale, 1.0)) + 2 * margin;
    const int height = int(pixelSize) * 2 + 2 * margin;
    const TMask mask = Render(text, pixelSize, xScale, width, height, margin, margin + int(pixelSize) * 3 / 2);
    TBox box;
    if (!mask.Bounds(0.0f, box.Left, box.Top, box.Right, box.Bottom))
        return TBox{0, 0, -1, -1};
    return box;
}

double TLettering::SizeFor(std::string_view text, int inkHeight) const
{
    // Ink height moves in whole pixels, so many sizes give the same height; the search closes in
    // on the largest that still fits. low moves only to sizes that fit, so the result does not
    // overshoot unless even size 2 is too tall.
    double low = 2;
    double high = 400;
    for (int i = 0; i < 40; ++i) {
        const double mid = (low + high) / 2;
        (Measure(text, mid, 1.0).Height() <= inkHeight ? low : high) = mid;
    }
    return low;
}

TMask TLettering::Fit(std::string_view text, const TBox& box, int width, int height) const
{
    return FitWidth(text, SizeFor(text, box.Height()), box, width, height);
}

TMask TLettering::FitWidth(std::string_view text, double pixelSize, const TBox& box, int width,
                           int height) const
{
    // The scale stays within 0.3 to 2.0; a box that needs more or less is not filled exactly.
    double low = 0.3;
    double high = 2.0;
    for (int i = 0; i < 40; ++i) {
        const double mid = (low + high) / 2;
        (Measure(text, pixelSize, mid).Width() <= box.Width() ? low : high) = mid;
    }
    return Place(text, pixelSize, low, box, width, height);
}

TMask TLettering::Place(std::string_view text, double pixelSize, double xScale, const TBox& box, int width,
                        int height) const
{
    // Rendering at a whole-pixel pen position and then moving by whole pixels
    // keeps the measured ink box valid.
    const int margin = int(pixelSize) + 8;
    // Margin and baseline must equal those in Measure, because the ink box is relative to them.
    // With margin 28, ink starting at 30 and a box starting at 10, the pen goes to 8 and the ink
    // lands on 10.
    const int baseline = margin + int(pixelSize) * 3 / 2;
    const TBox ink = Measure(text, pixelSize, xScale);
    TMask mask = Render(text, pixelSize, xScale, width, height, margin + box.Left - ink.Left,
                        baseline + box.Top - ink.Top);
    if (ink.Width() != box.Width() || ink.Height() != box.Height())
        std::fprintf(stderr, "stakora-art: \"%.*s\" fills %dx%d of its %dx%d box\n", int(text.size()),
                     text.data(), ink.Width(), ink.Height(), box.Width(), box.Height());
    return mask;
}
