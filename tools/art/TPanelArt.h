#pragma once
#include <string>

class TBitmap;

// The 147 x 497 side-panel picture: the "Next Brick" title over an empty,
// raised preview box, the labels of the three counters, and the key hints.
class TPanelArt {
public:
    static void Draw(const std::string& fontDir, TBitmap& out);
};
