#pragma once
#include "TRaster.h"

// How a toy brick's round stud is lit: light comes from the top left, so the
// rim is bright along its upper left edge and the stud casts a soft shadow to
// the lower right.
struct TStudLook {
    double ShadowOffset = 1.6;
    double ShadowBlur = 1.2;
    double ShadowStrength = 0.5;
    double RimWidth = 1.6;
    double RimLight = 0.7;
    double RimDark = 0.45;
    // A faint slope of the stud's top from lighter (top left) to darker.
    double TopSlope = 0.06;
    double FootShade = 0.2;
    // The radius of a round hollow in the stud's top; none when 0. Its floor
    // lies in shade, and its inner wall is lit on the lower right.
    double Hollow = 0;
    double HollowShade = 0.3;
};

class TStud {
public:
    // Draws a stud of the face colour centred at (cx, cy) in continuous
    // coordinates.
    static void Draw(TRaster& picture, double cx, double cy, double radius, TRgb face, const TStudLook& look);

private:
    static void DrawHollow(TRaster& picture, double cx, double cy, TRgb face, const TStudLook& look);
};
