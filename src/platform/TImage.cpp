/*
 * Draws the held bitmap from the canvas's origin, leaving out one colour if asked, and draws
 * nothing for an empty picture.
 */
#include "TImage.h"

TImage::TImage(TObject* owner) : TControl(owner) {}

void TImage::PictureChanged()
{
    if (AutoSize) {
        Width = picture_.Width();
        Height = picture_.Height();
    }
}

void TImage::Paint()
{
    if (picture_.Width() == 0 || picture_.Height() == 0)
        return;
    if (Transparent)
        Canvas().DrawTransparent(0, 0, picture_, picture_.TransparentPixel());
    else
        Canvas().Draw(0, 0, picture_);
}
