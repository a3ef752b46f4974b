#pragma once
#include "TCanvas.h"
#include "TControl.h"

// The outlined-rectangle control: a rectangle drawn with its pen and brush
// so that the whole outline lies just inside the control's bounds.
class TFrameShape : public TControl {
public:
    explicit TFrameShape(TObject* owner);

    TPen Pen;
    TBrush Brush;

    void Paint() override;
};
