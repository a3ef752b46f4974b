#include "TForm.h"
#include "TControl.h"
#include "TWindowHost.h"
#include <algorithm>

TForm::TForm() : canvas_(std::make_unique<TCanvas>(&surface_)) {}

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
    SyncSurface();
    return *canvas_;
}

void TForm::SyncSurface()
{
    if (host_) {
        TBitmap& s = host_->Surface();
        if (!surface_.Shares(s))
            surface_.Share(s);
    } else if (surface_.Width() != Width || surface_.Height() != Height) {
        surface_.SetSize(Width, Height);
    }
}

void TForm::DoCreate()
{
    if (OnCreate)
        OnCreate(this);
}

void TForm::AttachHost(TWindowHost* host)
{
    // The old window's pixels may be gone already: let go of them without
    // reading them, and compose into pixels of the form's own until the new
    // host's surface is taken.
    if (host != host_)
        surface_.SetSize(0, 0);
    host_ = host;
    if (!host_)
        return;
    host_->SetCaption(Caption);
    if (Icon.Width() > 0)
        host_->SetIcon(Icon);
    host_->SetCursorVisible(cursor_ != crNone);
    SyncSurface();
}

void TForm::DoShow()
{
    if (OnShow)
        OnShow(this);
}

void TForm::KeyDown(uint16_t key, TShiftState shift, bool)
{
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
    SyncSurface();
    TRect clip = region.Intersect({0, 0, surface_.Width(), surface_.Height()});
    if (clip.IsEmpty())
        return;
    canvas_->SetClipRect(clip);
    canvas_->FillPixels(clip, ColorToPixel(Color));
    if (OnPaint)
        OnPaint(this);
    canvas_->SetClipRect({0, 0, surface_.Width(), surface_.Height()});
    for (TControl* c : controls_)
        c->PaintClipped(clip);
}

void TForm::Present(const TRect& rect)
{
    if (host_)
        host_->Present(rect.Intersect({0, 0, surface_.Width(), surface_.Height()}));
}

void TForm::Close()
{
    closed_ = true;
    if (host_)
        host_->Close();
}

void TForm::InsertControl(TControl* control) { controls_.push_back(control); }

void TForm::RemoveControl(TControl* control) { std::erase(controls_, control); }
