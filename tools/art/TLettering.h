#pragma once
#include "TMask.h"
#include <string>
#include <string_view>

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

// The inclusive pixel box a piece of lettering must fill.
struct TBox {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left + 1; }
    int Height() const { return Bottom - Top + 1; }
};

// Sets text in one font with FreeType's anti-aliased rasteriser, sized and
// narrowed so that its ink fills a given box exactly.
class TLettering {
public:
    explicit TLettering(const std::string& fontFile);
    ~TLettering();
    TLettering(const TLettering&) = delete;
    TLettering& operator=(const TLettering&) = delete;

    // Letter spacing is added after each letter, in pixels (negative tightens).
    void SetTracking(double pixels) { tracking_ = pixels; }
    // Thickens every stroke by this many pixels in all, for a heavier face.
    void SetExtraWeight(double pixels) { extraWeight_ = pixels; }

    // The text's coverage on a width x height mask, its ink box exactly the
    // given box where the font allows it. Height sets the size, width the
    // horizontal scale.
    TMask Fit(std::string_view text, const TBox& box, int width, int height) const;
    // The same, with the size given by the caller and only the width fitted.
    TMask FitWidth(std::string_view text, double pixelSize, const TBox& box, int width, int height) const;
    // The size at which the text's ink is as tall as the box.
    double SizeFor(std::string_view text, int inkHeight) const;

private:
    TMask Render(std::string_view text, double pixelSize, double xScale, int width, int height, int penX,
                 int baseline) const;
    TBox Measure(std::string_view text, double pixelSize, double xScale) const;
    TMask Place(std::string_view text, double pixelSize, double xScale, const TBox& box, int width,
                int height) const;

    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    double tracking_ = 0;
    double extraWeight_ = 0;
};
