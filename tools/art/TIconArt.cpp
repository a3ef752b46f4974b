#include "TIconArt.h"
#include "TBitmap.h"
#include "TRaster.h"
#include "TStud.h"
#include <algorithm>

namespace {

constexpr int kSize = 64;
constexpr TRgb kBlue = Rgb(0, 85, 182);
constexpr int kEdge = 4;

// The brick's top edges are rounded over: lighter toward the top and left
// rims, darker toward the bottom and right, mitred at the corners.
void DrawEdges(TRaster& icon)
{
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const int sides[4] = {x, y, kSize - 1 - x, kSize - 1 - y};
            const int* nearest = std::min_element(sides, sides + 4);
            if (*nearest >= kEdge)
                continue;
            const double strength = double(kEdge - *nearest) / kEdge;
            const bool lit = nearest - sides < 2;
            icon.At(x, y) = lit ? Mix(kBlue, kWhite, 0.45 * strength * strength)
                                : Mix(kBlue, kBlack, 0.55 * strength);
        }
}

TStudLook IconStud()
{
    TStudLook look;
    look.ShadowOffset = 2.2;
    look.ShadowBlur = 1.8;
    look.ShadowStrength = 0.5;
    look.RimWidth = 2.4;
    return look;
}

}  // namespace

void TIconArt::Draw(TBitmap& out)
{
    TRaster icon(kSize, kSize, kBlue);
    DrawEdges(icon);
    for (double cy : {17.0, 46.0})
        for (double cx : {17.5, 46.5})
            TStud::Draw(icon, cx, cy, 10.5, kBlue, IconStud());
    icon.CopyTo(out);
}

void TIconArt::DrawMaskable(TBitmap& out)
{
    // The launcher's shape cuts off the rims, so there are none; the studs
    // and their shadows stay inside a circle of radius 25.6 round the middle.
    TRaster icon(kSize, kSize, kBlue);
    TStudLook look = IconStud();
    look.ShadowOffset = 1.6;
    look.ShadowBlur = 1.2;
    look.RimWidth = 1.8;
    for (double cy : {21.5, 42.5})
        for (double cx : {21.5, 42.5})
            TStud::Draw(icon, cx, cy, 7.0, kBlue, look);
    icon.CopyTo(out);
}
