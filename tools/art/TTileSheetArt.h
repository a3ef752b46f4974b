#pragma once

class TBitmap;

// The 275 x 75 sheet of brick tiles: eleven colours across, three tile sets
// down. Set 0 has one round stud on each brick, set 1 a hollow stud, and set
// 2 a bevelled brick with a sign of its own for each kind, which tells the
// kinds apart without their colours.
class TTileSheetArt {
public:
    static constexpr int kTile = 25;
    static constexpr int kKinds = 11;
    static constexpr int kSets = 3;
    static void Draw(TBitmap& out);
};
