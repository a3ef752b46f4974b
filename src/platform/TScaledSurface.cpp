/*
 * Keeps a window's pixels and, above scale 1, a smaller picture that Show enlarges into them. Each
 * change of size, memory or scale ends in FitLogical, which keeps the two sizes matched.
 */
#include "TScaledSurface.h"
#include "ScalePixels.h"
#include <algorithm>

TScaledSurface::TScaledSurface(int32_t scale) : scale_(std::max(1, scale)) {}

void TScaledSurface::SetSize(int32_t width, int32_t height)
{
    physical_.SetSize(width, height);
    FitLogical();
}

void TScaledSurface::Wrap(TPixel* pixels, int32_t width, int32_t height, int32_t stride)
{
    physical_.Wrap(pixels, width, height, stride);
    FitLogical();
}

void TScaledSurface::SetScale(int32_t scale)
{
    scale_ = std::max(1, scale);
    // At scale 1 Logical hands out the physical bitmap, so this one is emptied.
    if (scale_ == 1)
        logical_.SetSize(0, 0);
    FitLogical();
}

// Division rounds down: 1925 columns at scale 2 give 962 logical ones.
void TScaledSurface::FitLogical()
{
    // The form's picture outlives a new window size; the window system's
    // exposure then has it redrawn whole.
    if (scale_ > 1)
        logical_.SetSize(physical_.Width() / scale_, physical_.Height() / scale_);
}

TRect TScaledSurface::Show(const TRect& rect)
{
    if (scale_ > 1)
        return ScalePixels(logical_, rect, scale_, physical_);
    return rect.Intersect({0, 0, physical_.Width(), physical_.Height()});
}
