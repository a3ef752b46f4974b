#include "TBrick.h"
#include "TFormMain.h"

TBrick::TBrick(TObject* owner, TPoint pos, int32_t kind, int32_t width, int32_t height)
{
    Width = width;
    Height = height;
    SetPos(pos);
    SetOwner(owner);
    SetKind(kind);
}

void TBrick::SetPos(TPoint p)
{
    X = p.X;
    Y = p.Y;
}

void TBrick::SetOwner(TObject* o) { Owner = o; }

void TBrick::SetKind(int32_t k) { Kind = k; }

void TBrick::Draw(TCanvas& canvas, const TRect& rect) const
{
    // The tile set is read at every call, so a new choice shows at the next paint.
    BitBlt(&canvas, rect.Left, rect.Top, 25, 25, &FormMain->Image->Picture().Canvas(), 25 * Kind,
           25 * FormMain->TileSet, SRCCOPY);
}

void TBrick::DrawShade(TCanvas& canvas, const TRect& rect, int32_t depth) const
{
    const uint8_t c = uint8_t(105 - 2 * depth);
    canvas.Brush.Color = RGB(c, c, c);
    canvas.Rectangle(rect);
}
