#pragma once
#include "TCanvas.h"
#include "TObject.h"
#include "TRect.h"
#include <climits>
#include <cstdint>
#include <memory>

class TForm;

// A windowless control: it paints on its parent form's surface through a
// canvas whose origin is the control's corner and whose clip is its bounds.
class TControl : public TObject {
public:
    explicit TControl(TObject* owner);
    ~TControl() override;

    TObject* Owner() const { return owner_; }
    TForm* Parent() const { return parent_; }
    void SetParent(TForm* parent);

    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    bool Visible = true;
    // An opaque control covers its whole rectangle, so nothing behind it is
    // painted first and a repaint request paints just the control.
    bool Opaque = false;

    void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);
    TRect ClientRect() const { return {0, 0, Width, Height}; }
    TRect BoundsRect() const { return Bounds(Left, Top, Width, Height); }

    TCanvas& Canvas();
    virtual void Paint() {}
    // The form says that the surface no longer shows what the control last
    // drew on it: the surface was replaced, or the form drew over the
    // control's place. A control that keeps track of what the window shows
    // forgets it here and draws itself whole at its next paint.
    virtual void PictureLost() {}
    // Paints at once and shows the control's rectangle on the screen.
    void Repaint();
    // Used by the form while it paints a region: the canvas is clipped to it.
    void PaintClipped(const TRect& region);

private:
    TObject* owner_;
    TForm* parent_ = nullptr;
    std::unique_ptr<TCanvas> canvas_;
    TRect region_ = kEverywhere;

    static constexpr TRect kEverywhere{INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2};
};

using TGraphicControl = TControl;
