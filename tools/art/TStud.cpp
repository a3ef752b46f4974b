#include "TStud.h"
#include <algorithm>
#include <cmath>

namespace {

// Pushes a colour toward white for positive light and toward black for
// negative light.
TRgb Shade(TRgb colour, double light, double lightStrength, double darkStrength)
{
    if (light > 0)
        return Mix(colour, kWhite, std::min(1.0, light * lightStrength));
    return Mix(colour, kBlack, std::min(1.0, -light * darkStrength));
}

}  // namespace

void TStud::Draw(TRaster& picture, double cx, double cy, double radius, TRgb face, const TStudLook& look)
{
    TMask shadow(picture.Width(), picture.Height());
    shadow.FillCircle(cx + look.ShadowOffset, cy + look.ShadowOffset, radius);
    shadow = shadow.Blurred(look.ShadowBlur);
    // Tails this faint would only change the flat face by rounding.
    shadow.DropBelow(0.004f);
    picture.Paint(shadow, kBlack, look.ShadowStrength);

    TMask disc(picture.Width(), picture.Height());
    disc.FillCircle(cx, cy, radius);
    const double lx = -std::sqrt(0.5);
    const double ly = -std::sqrt(0.5);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const double cover = disc.At(x, y);
            if (cover <= 0)
                continue;
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            const double distance = std::hypot(dx, dy);
            const double toward = distance > 0 ? (dx * lx + dy * ly) / distance : 0;
            TRgb top = Shade(face, toward * distance / radius, look.TopSlope, look.TopSlope);
            // The rim is a ring just inside the edge, fading in over half a pixel.
            const double depth = radius - distance;
            const double ring = std::clamp((look.RimWidth - depth) / 1.0 + 0.5, 0.0, 1.0);
            top = Mix(top, Shade(face, toward, look.RimLight, look.RimDark), ring);
            picture.At(x, y) = Mix(picture.At(x, y), top, cover);
        }
}
