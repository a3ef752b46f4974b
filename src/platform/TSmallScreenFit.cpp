#include "TSmallScreenFit.h"
#include <algorithm>
#include <cstdint>

TSmallScreenFit TSmallScreenFit::For(TScreen physical, TScreen least, TRect frames, TRect title)
{
    const int64_t pw = physical.Width, ph = physical.Height;
    if (pw <= 0 || ph <= 0 || least.Width <= 0 || least.Height <= 0)
        return {physical, {{0, 0, physical.Width, physical.Height}, 1, 1}};
    int32_t s = 1;
    while (pw / (s + 1) >= least.Width && ph / (s + 1) >= least.Height)
        ++s;
    const bool room = pw / s >= least.Width && ph / s >= least.Height;
    const bool upright = ph >= pw;
    const bool large = upright ? int64_t(frames.Width()) * s * 10 >= pw * 9
                               : int64_t(frames.Height()) * s * 10 >= ph * 9;
    if (room && large) {
        const TScreen logical{int32_t(pw / s), int32_t(ph / s)};
        return {logical, {{0, 0, logical.Width, logical.Height}, s, 1}};
    }
    // The frames with the margin the least screen leaves on their left on
    // every side, as far as the least screen reaches.
    const int32_t margin = frames.Left;
    const TRect kept = TRect{frames.Left - margin, frames.Top - margin, frames.Right + margin, frames.Bottom + margin}
                           .Intersect({0, 0, least.Width, least.Height});
    const int64_t kw = kept.Width(), kh = kept.Height();
    TSmallScreenFit fit;
    if (pw * kh <= ph * kw) {
        // The width is reached first: the frames span it, and below the
        // least screen's height its lower part shows.
        const int32_t shown = int32_t(ph * kw / pw);
        if (shown >= least.Height)
            return {{kept.Width(), shown}, {{0, 0, kept.Width(), shown}, int32_t(pw), int32_t(kw)}};
        const int32_t top = std::max(0, kept.Bottom - shown);
        fit = {{kept.Width(), least.Height}, {{0, top, kept.Width(), top + shown}, int32_t(pw), int32_t(kw)}};
    } else {
        // The height is reached first: the wall goes on to either side.
        const int32_t wide = int32_t(pw * kh / ph);
        fit = {{wide, least.Height}, {{0, kept.Top, wide, kept.Bottom}, int32_t(ph), int32_t(kh)}};
    }
    // A title cut across would show as a stray strip of its plate beside
    // the frames, so it goes: the screen grows by as many rows above the
    // frames as below them, which moves the frames down past the title's
    // lower edge, and the view goes with them.
    const TRect source = fit.View.Source;
    if (source.Top <= title.Top || source.Top >= title.Bottom)
        return fit;
    const int32_t down = title.Bottom - source.Top;
    fit.Logical.Height += 2 * down;
    fit.View.Source = source.Offset(0, down);
    return fit;
}
