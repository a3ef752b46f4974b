/*
 * Ties a control to its form's surface. Repaint reaches PaintClipped directly or asks the form to
 * paint the region, then presents the bounds. PaintClipped sets region_ around Paint, and Canvas
 * applies it at each call.
 */
#include "TControl.h"
#include "TForm.h"

TControl::TControl(TObject* owner) : owner_(owner) {}

TControl::~TControl() { SetParent(nullptr); }

void TControl::SetParent(TForm* parent)
{
    if (parent_ == parent)
        return;
    if (parent_)
        parent_->RemoveControl(this);
    parent_ = parent;
    // The old canvas may still target the former parent's surface; dropping it also resets pen,
    // brush and font.
    canvas_.reset();
    if (parent_)
        parent_->InsertControl(this);
}

void TControl::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height)
{
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

TCanvas& TControl::Canvas()
{
    // A control without a parent draws nowhere visible.
    static TBitmap nowhere;
    if (!canvas_)
        canvas_ = std::make_unique<TCanvas>(&nowhere);
    // Asked for at every use, as the window's pixels move when its size changes.
    if (parent_)
        canvas_->SetTarget(&parent_->Surface());
    canvas_->SetOrigin({Left, Top});
    canvas_->SetClipRect(BoundsRect().Intersect(region_));
    return *canvas_;
}

void TControl::PaintClipped(const TRect& region)
{
    if (!Visible || !parent_)
        return;
    TRect clip = BoundsRect().Intersect(region);
    if (clip.IsEmpty())
        return;
    region_ = clip;
    Paint();
    // Lets drawing outside a paint reach the control's whole bounds again.
    region_ = kEverywhere;
}

void TControl::Repaint()
{
    if (!Visible || !parent_)
        return;
    // What lies behind a control that isn't opaque may show through, so the form paints that
    // region.
    if (Opaque)
        PaintClipped(BoundsRect());
    else
        parent_->PaintRegion(BoundsRect());
    parent_->Present(BoundsRect());
}
