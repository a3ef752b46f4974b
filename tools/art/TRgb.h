#pragma once
#include <cstdint>

// A colour with fractional channels on the 0..255 scale, so that shading can
// be layered without rounding until the picture is finished.
struct TRgb {
    double R = 0;
    double G = 0;
    double B = 0;
};

constexpr TRgb Rgb(double r, double g, double b)
{
    return TRgb{r, g, b};
}

constexpr TRgb Mix(TRgb a, TRgb b, double t)
{
    return TRgb{a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

constexpr TRgb kWhite = Rgb(255, 255, 255);
constexpr TRgb kBlack = Rgb(0, 0, 0);
