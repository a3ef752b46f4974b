#pragma once

class TBitmap;

// The 64 x 64 program icon: a blue brick with four studs, seen from above.
class TIconArt {
public:
    static void Draw(TBitmap& out);
    // The same brick for a launcher that cuts icons to its own shape, a
    // circle at the least: the face fills the whole square and the studs
    // lie within the middle circle of four fifths of its width.
    static void DrawMaskable(TBitmap& out);
};
