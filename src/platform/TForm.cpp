#include "TForm.h"
#include "TControl.h"
#include "TWindowHost.h"
#include <algorithm>

TForm::TForm() : canvas_(std::make_unique<TCanvas>(&own_)) {}

TForm::~TForm()
{
    // Controls that outlive the form must not reach back into it.
    for (TControl* c : std::vector<TControl*>(controls_))
        c->SetParent(nullptr);
}

void TForm::SetCursor(int32_t cursor)
{
    cursor_ = cursor;
    if (host_)
        host_->SetCursorVisible(cursor_ != crNone);
}

TCanvas& TForm::Canvas()
{
    canvas_->SetTarget(&Surface());
    return *canvas_;
}

TBitmap& TForm::Surface()
{
    if (host_) {
        // The host may replace its surface while it is asked for it.
        TBitmap& surface = host_->Surface();
        if (host_->Replacements() != hostReplacements_) {
            hostReplacements_ = host_->Replacements();
            SurfaceReplaced();
        }
        return surface;
    }
    if (own_.Width() != Width || own_.Height() != Height) {
        own_.SetSize(Width, Height);
        SurfaceReplaced();
    }
    return own_;
}

void TForm::SurfaceReplaced()
{
    for (TControl* c : controls_)
        c->PictureLost();
}

void TForm::DoCreate()
{
    if (OnCreate)
        OnCreate(this);
}

void TForm::AttachHost(TWindowHost* host)
{
    host_ = host;
    // Let go of its window, the form draws into pixels of its own again,
    // which Surface sizes and then says are new.
    if (!host_)
        return;
    hostReplacements_ = host_->Replacements();
    SurfaceReplaced();
    // Whatever was drawn before the window came is drawn again in it.
    own_.SetSize(0, 0);
    host_->SetCaption(Caption);
    if (Icon.Width() > 0)
        host_->SetIcon(Icon);
    host_->SetCursorVisible(cursor_ != crNone);
}

void TForm::DoShow()
{
    if (OnShow)
        OnShow(this);
}

void TForm::Resize()
{
    if (OnResize)
        OnResize(this);
}

void TForm::KeyDown(uint16_t key, TShiftState shift, bool repeat)
{
    if (repeat)
        shift |= ssRepeat;
    if (OnKeyPreview)
        OnKeyPreview(key);
    if (OnKeyDown)
        OnKeyDown(this, key, shift);
}

void TForm::Deactivate()
{
    if (OnDeactivate)
        OnDeactivate(this);
}

void TForm::PaintRegion(const TRect& region)
{
    const TRect whole{0, 0, Surface().Width(), Surface().Height()};
    TRect clip = region.Intersect(whole);
    if (clip.IsEmpty())
        return;
    for (TControl* c : controls_)
        if (!c->BoundsRect().Intersect(clip).IsEmpty())
            c->PictureLost();
    Canvas().SetClipRect(clip);
    canvas_->FillPixels(clip, ColorToPixel(Color));
    if (OnPaint)
        OnPaint(this);
    Canvas().SetClipRect(whole);
    for (TControl* c : controls_)
        c->PaintClipped(clip);
}

void TForm::Present(const TRect& rect)
{
    if (host_ && !closed_)
        host_->Present(rect.Intersect({0, 0, Surface().Width(), Surface().Height()}));
}

void TForm::Close() { closed_ = true; }

void TForm::InsertControl(TControl* control) { controls_.push_back(control); }

void TForm::RemoveControl(TControl* control) { std::erase(controls_, control); }
