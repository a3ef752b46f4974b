#include "TTileSheetArt.h"
#include "TBitmap.h"
#include "TKindMark.h"
#include "TRaster.h"
#include "TStud.h"
#include <array>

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

TStudLook HollowLook()
{
    TStudLook look;
    look.Hollow = 4.5;
    return look;
}

// A bevelled brick with its kind's sign, a little smaller than the stud,
// in the middle of the face inside the bevel.
TRaster MarkedTile(int kind, TRgb face)
{
    constexpr int tile = TTileSheetArt::kTile;
    TRaster out(tile, tile, face);
    TKindMark::Bevel(out, face, 3);
    TKindMark::Emboss(out, TKindMark::Shape(kind, tile, tile, tile / 2.0, tile / 2.0), face);
    return out;
}

}  // namespace

void TTileSheetArt::Draw(TBitmap& out)
{
    TRaster sheet(kTile * kKinds, kTile * kSets, kBlack);
    for (int kind = 0; kind < kKinds; ++kind) {
        const TRgb face = kFaces[std::size_t(kind)];
        sheet.Place(Tile(face, TStudLook{}), kind * kTile, 0);
        sheet.Place(Tile(face, HollowLook()), kind * kTile, kTile);
        sheet.Place(MarkedTile(kind, face), kind * kTile, 2 * kTile);
    }
    sheet.CopyTo(out);
}
