#pragma once
#include "TBitmap.h"
#include "TRect.h"
#include <cstdint>

// A window's pixels at a whole scale. The form composes into the logical
// picture, the window's size divided by the scale, and Show enlarges the part
// that changed into the physical picture at the window's size; at scale 1 the
// two are one. Both bitmaps stay the same objects for the surface's life, so
// the form may keep them, while their pixels move whenever the window's size
// changes.
class TScaledSurface {
public:
    explicit TScaledSurface(int32_t scale);

    int32_t Scale() const { return scale_; }
    TBitmap& Logical() { return scale_ > 1 ? logical_ : physical_; }
    TBitmap& Physical() { return physical_; }
    const TBitmap& Physical() const { return physical_; }

    // Follows a window of a new size with pixels of our own...
    void SetSize(int32_t width, int32_t height);
    // ...or with the window system's own 0x00RRGGBB memory; stride counts pixels.
    void Wrap(TPixel* pixels, int32_t width, int32_t height, int32_t stride);
    // A new screen may bring a new scale; the form then draws anew.
    void SetScale(int32_t scale);

    // Makes rect of the logical picture show in the physical one, and returns
    // the physical rectangle to put on the screen, cut to the window; empty
    // when there is nothing to show.
    TRect Show(const TRect& rect);

private:
    void FitLogical();

    TBitmap physical_;
    TBitmap logical_;
    int32_t scale_;
};
