#pragma once
#include "TMask.h"
#include "TRaster.h"

// The signs of the third tile set: every kind has its own raised mark (a
// shape or a number of dots), so that the kinds can be told apart without
// their colours.
class TKindMark {
public:
    // The kind's sign as a mask of the picture's size, centred on (cx, cy).
    static TMask Shape(int kind, int width, int height, double cx, double cy);
    // Raises the masked shape out of the face: lit along its upper left
    // edges, dark along its lower right ones, with a soft shadow below right.
    static void Emboss(TRaster& picture, const TMask& shape, TRgb face);
    // A bevelled edge all round the picture, lit on the top and left.
    static void Bevel(TRaster& picture, TRgb face, int width);
};
