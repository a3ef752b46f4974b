#pragma once

class TBitmap;

// The 275 x 75 sheet of brick tiles: eleven colours across, three tile sets
// down. Sets 0 and 1 are the same; set 2 has a slightly different stud rim on
// the yellow and the light grey brick.
class TTileSheetArt {
public:
    static constexpr int kTile = 25;
    static constexpr int kKinds = 11;
    static constexpr int kSets = 3;
    static void Draw(TBitmap& out);
};
