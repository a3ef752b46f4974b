#include "TTitleArt.h"
#include "TBitmap.h"
#include "TLettering.h"
#include "TRaster.h"
#include <algorithm>

namespace {

constexpr int kWidth = 500;
constexpr int kHeight = 150;
constexpr int kBevel = 19;
constexpr TRgb kFace = Rgb(137, 140, 144);
constexpr TRgb kOuter = Rgb(39, 40, 41);
// The colour of the bottom-left pixel, which the game leaves out when it
// draws the title; only the left column and the bottom row may have it.
constexpr TPixel kClear = MakePixel(34, 35, 36);

void DrawBevel(TRaster& plate)
{
    // The left column and the bottom row are the extra outermost line, so the
    // bevel proper lies on x 1..499 and y 0..148. Each pixel's depth is its
    // distance from the nearest edge of that area, which mitres the corners.
    for (int y = 0; y < kHeight - 1; ++y)
        for (int x = 1; x < kWidth; ++x) {
            const int depth = std::min({x - 1, kWidth - 1 - x, y, kHeight - 2 - y});
            if (depth < kBevel)
                plate.At(x, y) = Mix(kOuter, kFace, double(depth) / kBevel);
        }
    const TRgb line = Rgb(34, 35, 36);
    for (int y = 0; y < kHeight; ++y)
        plate.At(0, y) = line;
    for (int x = 0; x < kWidth; ++x)
        plate.At(x, kHeight - 1) = line;
}

// A raised letter lit from the top left: the band just inside each edge that
// faces up or left catches the light, the band inside each edge that faces
// down or right lies in shadow.
void DrawEmbossed(TRaster& plate, const TMask& letters)
{
    const int reach = 2;
    const TMask fromUpperLeft = letters.Shifted(reach, reach);
    const TMask fromLowerRight = letters.Shifted(-reach, -reach);
    TMask light(kWidth, kHeight);
    TMask dark(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            light.At(x, y) = std::max(0.0f, letters.At(x, y) - fromUpperLeft.At(x, y));
            dark.At(x, y) = std::max(0.0f, letters.At(x, y) - fromLowerRight.At(x, y));
        }
    plate.Paint(light, kWhite);
    plate.Paint(dark, kBlack);
}

}  // namespace

void TTitleArt::Draw(const std::string& fontDir, TBitmap& out)
{
    TRaster plate(kWidth, kHeight, kFace);
    DrawBevel(plate);
    TLettering sans(fontDir + "/LiberationSans-BoldItalic.ttf");
    // Tight spacing and thicker strokes keep the name bold although it has
    // to be narrowed to fit the plate.
    sans.SetTracking(-6);
    sans.SetExtraWeight(3);
    DrawEmbossed(plate, sans.Fit("Stakora", TBox{79, 31, 423, 121}, kWidth, kHeight));
    plate.CopyTo(out);

    // Shading can land on the transparent colour by chance; nudge such pixels
    // by one level so that the edges alone stay see-through.
    for (int y = 0; y < kHeight - 1; ++y)
        for (int x = 1; x < kWidth; ++x)
            if (out.Pixel(x, y) == kClear)
                out.SetPixel(x, y, kClear + 1);
}
