#include "TApplication.h"
#include <cstdio>

namespace {

// The window system's own words, if it has any, after the program's.
std::string Reason(const TBackend& backend)
{
    const std::string why = backend.LastError();
    return why.empty() ? why : ": " + why;
}

}  // namespace

TScreen Screen;
TApplication Application;

bool TApplication::Initialize(TBackend& backend, [[maybe_unused]] int32_t scale)
{
    backend_ = &backend;
    Screen = backend_->PrimaryScreen();
    return true;
}

bool TApplication::Run()
{
    if (!backend_ || !mainForm_)
        return Fail("there is no main window to show");
    if (!mainForm_->CreateError.empty())
        return Fail(mainForm_->CreateError);
    window_ = backend_->CreateWindow(*mainForm_);
    if (!window_)
        return Fail("cannot make the window" + Reason(*backend_));
    mainForm_->AttachHost(window_.get());
    mainForm_->DoShow();
    mainForm_->PaintAll();
    mainForm_->Present({0, 0, mainForm_->Width, mainForm_->Height});
    if (!backend_->Run(*mainForm_, *window_))
        return Fail("the window system stopped delivering events" + Reason(*backend_));
    // The window frees what it owns while the window system is still up.
    mainForm_.reset();
    window_.reset();
    return true;
}

bool TApplication::Fail(const std::string& line)
{
    std::fprintf(stderr, "stakora: %s\n", line.c_str());
    // The form's timers must go before the timer queue does at exit.
    mainForm_.reset();
    window_.reset();
    return false;
}
