#pragma once

class TBitmap;

// The 64 x 64 program icon: a blue brick with four studs, seen from above.
class TIconArt {
public:
    static void Draw(TBitmap& out);
};
