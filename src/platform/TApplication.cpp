#include "TApplication.h"

TScreen Screen;
TApplication Application;

void TApplication::Initialize(TBackend& backend)
{
    backend_ = &backend;
    Screen = backend_->PrimaryScreen();
}

void TApplication::Run()
{
    if (!backend_ || !mainForm_)
        return;
    window_ = backend_->CreateWindow(*mainForm_);
    if (!window_)
        return;
    mainForm_->AttachHost(window_.get());
    mainForm_->DoShow();
    mainForm_->PaintAll();
    mainForm_->Present({0, 0, mainForm_->Width, mainForm_->Height});
    backend_->Run(*mainForm_, *window_);
    // The window frees what it owns while the window system is still up.
    mainForm_.reset();
    window_.reset();
}
