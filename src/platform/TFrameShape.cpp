#include "TFrameShape.h"

TFrameShape::TFrameShape(TObject* owner) : TControl(owner) {}

void TFrameShape::Paint()
{
    TCanvas& c = Canvas();
    c.Pen = Pen;
    c.Brush = Brush;
    // The pen is centred on the outline, so pulling the outline in by half
    // the pen keeps all of it inside the bounds.
    const int32_t inset = Pen.Width / 2;
    const int32_t w = Width - Pen.Width + 1;
    const int32_t h = Height - Pen.Width + 1;
    c.Rectangle(inset, inset, inset + w, inset + h);
}
