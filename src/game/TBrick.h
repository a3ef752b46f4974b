/*
 * Holds a cell's position and kind as plain values and draws it at the caller's rectangle, without
 * consulting X and Y.
 */
#pragma once
#include "TCanvas.h"
#include "TObject.h"
#include "TPoint.h"
#include "TRect.h"
#include <cstdint>

class TBaseBrick : public TObject {
public:
    virtual void Draw(TCanvas& canvas, const TRect& rect) const = 0;
    virtual void DrawShade(TCanvas& canvas, const TRect& rect, int32_t depth) const = 0;

    int32_t Width = 0;
    int32_t Height = 0;
    TObject* Owner = nullptr;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Kind = 0;
};

// One 25 x 25 cell of a piece, or of the heap once the piece has landed.
class TBrick : public TBaseBrick {
public:
    TBrick(TObject* owner, TPoint pos, int32_t kind, int32_t width, int32_t height);

    void SetPos(TPoint p);
    void SetOwner(TObject* o);
    void SetKind(int32_t k);
    // Kind picks the tile's column in the sheet, so Kind 3 starts at x 75; FormMain must exist.
    void Draw(TCanvas& canvas, const TRect& rect) const override;
    // A larger depth is darker: 10 gives grey 85.
    void DrawShade(TCanvas& canvas, const TRect& rect, int32_t depth) const override;
};
