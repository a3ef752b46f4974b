#include "TTileSheetArt.h"
#include "TBitmap.h"
#include "TRaster.h"
#include "TStud.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::array<TRgb, TTileSheetArt::kKinds> kFaces = {
    Rgb(196, 31, 0),   Rgb(0, 85, 182),   Rgb(4, 136, 55),  Rgb(255, 255, 254),
    Rgb(152, 32, 131), Rgb(254, 232, 24), Rgb(232, 102, 0), Rgb(103, 32, 11),
    Rgb(193, 237, 55), Rgb(159, 160, 153), Rgb(10, 11, 10),
};

// The stud spans pixels 5..20 across and 4..19 down, a little above the
// middle so that it and its shadow sit centred on the tile together.
constexpr double kStudX = 13.0;
constexpr double kStudY = 12.0;
constexpr double kStudRadius = 8.0;

TRaster Tile(TRgb face, const TStudLook& look)
{
    TRaster tile(TTileSheetArt::kTile, TTileSheetArt::kTile, face);
    TStud::Draw(tile, kStudX, kStudY, kStudRadius, face, look);
    return tile;
}

TStudLook PlainLook()
{
    return TStudLook{};
}

// Takes the given number of pixels in which the variant differs most from
// the plain tile, each changed by at most maxStep levels per channel.
TRaster Blend(const TRaster& plain, const TRaster& variant, std::size_t count, double maxStep)
{
    struct Change {
        double Size;
        int Index;
    };
    std::vector<Change> changes;
    for (int i = 0; i < plain.Width() * plain.Height(); ++i) {
        const TRgb& a = plain.At(i % plain.Width(), i / plain.Width());
        const TRgb& b = variant.At(i % plain.Width(), i / plain.Width());
        const double size = std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)});
        if (size >= 1.5)
            changes.push_back({size, i});
    }
    std::stable_sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) { return a.Size > b.Size; });
    changes.resize(std::min(count, changes.size()));
    TRaster out = plain;
    auto step = [maxStep](double from, double to) {
        return from + std::clamp(to - from, -maxStep, maxStep);
    };
    for (const Change& c : changes) {
        const int x = c.Index % plain.Width();
        const int y = c.Index / plain.Width();
        const TRgb& a = plain.At(x, y);
        const TRgb& b = variant.At(x, y);
        out.At(x, y) = Rgb(step(a.R, b.R), step(a.G, b.G), step(a.B, b.B));
    }
    return out;
}

}  // namespace

void TTileSheetArt::Draw(TBitmap& out)
{
    TRaster sheet(kTile * kKinds, kTile * kSets, kBlack);
    for (int kind = 0; kind < kKinds; ++kind) {
        const TRaster plain = Tile(kFaces[std::size_t(kind)], PlainLook());
        for (int set = 0; set < kSets; ++set)
            sheet.Place(plain, kind * kTile, set * kTile);
    }

    // The third set's yellow stud has a brighter, wider rim; its grey stud a
    // deeper shadow.
    TStudLook bright = PlainLook();
    bright.RimLight = 1.1;
    bright.RimWidth = 2.2;
    TStudLook deep = PlainLook();
    deep.ShadowStrength = 0.7;
    const TRaster yellow = Tile(kFaces[5], PlainLook());
    const TRaster grey = Tile(kFaces[9], PlainLook());
    sheet.Place(Blend(yellow, Tile(kFaces[5], bright), 25, 20), 5 * kTile, 2 * kTile);
    sheet.Place(Blend(grey, Tile(kFaces[9], deep), 12, 20), 9 * kTile, 2 * kTile);
    sheet.CopyTo(out);
}
