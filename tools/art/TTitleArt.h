#pragma once
#include <string>

class TBitmap;

// The 500 x 150 title plate: a grey face inside a dark bevelled border, with
// the game's name embossed into the face.
class TTitleArt {
public:
    static void Draw(const std::string& fontDir, TBitmap& out);
};
