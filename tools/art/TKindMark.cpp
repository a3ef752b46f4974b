#include "TKindMark.h"
#include <algorithm>
#include <cmath>

namespace {

// The mask with the second mask's coverage taken away.
TMask Without(TMask mask, const TMask& hole)
{
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x)
            mask.At(x, y) = std::max(0.0f, mask.At(x, y) - hole.At(x, y));
    return mask;
}

// Where the mask has an edge that faces the direction (dx, dy).
TMask Edge(const TMask& mask, int dx, int dy)
{
    return Without(mask, mask.Shifted(-dx, -dy));
}

}  // namespace

TMask TKindMark::Shape(int kind, int width, int height, double cx, double cy)
{
    TMask m(width, height);
    auto dot = [&](double x, double y, double r) { m.FillCircle(cx + x, cy + y, r); };
    switch (kind) {
    case 0:  // a triangle
        m.FillPolygon({{cx, cy - 6.5}, {cx + 6.5, cy + 5.5}, {cx - 6.5, cy + 5.5}});
        break;
    case 1:  // a square
        m.FillRoundRect(cx - 5, cy - 5, cx + 5, cy + 5, 1);
        break;
    case 2:  // a diamond
        m.FillPolygon({{cx, cy - 7}, {cx + 7, cy}, {cx, cy + 7}, {cx - 7, cy}});
        break;
    case 3:  // one round stud
        dot(0, 0, 6);
        break;
    case 4:  // a plus
        m.FillRoundRect(cx - 6.5, cy - 2, cx + 6.5, cy + 2, 0.8);
        m.FillRoundRect(cx - 2, cy - 6.5, cx + 2, cy + 6.5, 0.8);
        break;
    case 5:  // two dots
        dot(-4, 0, 3);
        dot(4, 0, 3);
        break;
    case 6:  // three dots
        dot(0, -4.5, 2.8);
        dot(-4.5, 4, 2.8);
        dot(4.5, 4, 2.8);
        break;
    case 7:  // four dots
        for (double y : {-4.0, 4.0})
            for (double x : {-4.0, 4.0})
                dot(x, y, 2.6);
        break;
    case 8: {  // a ring
        dot(0, 0, 6.5);
        TMask hole(width, height);
        hole.FillCircle(cx, cy, 3.2);
        m = Without(m, hole);
        break;
    }
    case 9: {  // a cross of two diagonals
        const double a = 6.0, b = 1.6;
        m.FillPolygon({{cx - a - b, cy - a + b}, {cx - a + b, cy - a - b}, {cx + a + b, cy + a - b}, {cx + a - b, cy + a + b}});
        m.FillPolygon({{cx + a - b, cy - a - b}, {cx + a + b, cy - a + b}, {cx - a + b, cy + a + b}, {cx - a - b, cy + a - b}});
        break;
    }
    default:  // a bar
        m.FillRoundRect(cx - 7, cy - 2.5, cx + 7, cy + 2.5, 1);
        break;
    }
    return m;
}

void TKindMark::Emboss(TRaster& picture, const TMask& shape, TRgb face)
{
    TMask shadow = shape.Shifted(1, 1).Blurred(0.8);
    shadow.Fade(0.03f);
    picture.Paint(shadow, kBlack, 0.45);
    // The sign's top stands a little apart from the face, lighter on a dark
    // brick and darker on a light one, so that its shape reads on every colour.
    const double luma = 0.299 * face.R + 0.587 * face.G + 0.114 * face.B;
    picture.Paint(shape, luma < 140 ? Mix(face, kWhite, 0.3) : Mix(face, kBlack, 0.15));
    picture.Paint(Edge(shape, -1, -1), kWhite, 0.6);
    picture.Paint(Edge(shape, 1, 1), kBlack, 0.45);
}

void TKindMark::Bevel(TRaster& picture, TRgb face, int width)
{
    const int w = picture.Width();
    const int h = picture.Height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int nearLit = std::min(x, y);
            const int nearDark = std::min(w - 1 - x, h - 1 - y);
            const int depth = std::min(nearLit, nearDark);
            if (depth >= width)
                continue;
            // The corners where a lit and a dark side meet are mitred.
            const bool lit = nearLit < nearDark || (nearLit == nearDark && x + y < (w + h) / 2 - 1);
            const double strength = 1.0 - double(depth) / width;
            picture.At(x, y) = lit ? Mix(face, kWhite, 0.45 * strength) : Mix(face, kBlack, 0.4 * strength);
        }
}
