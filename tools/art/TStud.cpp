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
    // Cutting the faint tails keeps the face exact a little way off the stud.
    shadow.Fade(0.03f);
    picture.Paint(shadow, kBlack, look.ShadowStrength);

    // Less light reaches the face right at the foot of the stud, all round;
    // on a white brick this line is what shows the stud's upper edge.
    TMask foot(picture.Width(), picture.Height());
    foot.FillCircle(cx, cy, radius + 0.6);
    foot = foot.Blurred(0.6);
    foot.Fade(0.05f);
    picture.Paint(foot, kBlack, look.FootShade);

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
    if (look.Hollow > 0)
        DrawHollow(picture, cx, cy, face, look);
}

void TStud::DrawHollow(TRaster& picture, double cx, double cy, TRgb face, const TStudLook& look)
{
    TMask hole(picture.Width(), picture.Height());
    hole.FillCircle(cx, cy, look.Hollow);
    const double lx = -std::sqrt(0.5);
    const double ly = -std::sqrt(0.5);
    const TRgb floor = Shade(face, -1.0, 0.0, look.HollowShade);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const double cover = hole.At(x, y);
            if (cover <= 0)
                continue;
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            const double distance = std::hypot(dx, dy);
            const double toward = distance > 0 ? (dx * lx + dy * ly) / distance : 0;
            // The wall is a ring just inside the hollow's edge; it faces away
            // from the rim outside it, so its light is the other way round.
            const double ring = std::clamp((look.RimWidth - (look.Hollow - distance)) + 0.5, 0.0, 1.0);
            const TRgb inside = Mix(floor, Shade(face, -toward, look.RimLight, look.RimDark), ring);
            picture.At(x, y) = Mix(picture.At(x, y), inside, cover);
        }
}
