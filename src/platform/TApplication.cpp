#include "TApplication.h"
#include "ScalePixels.h"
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

bool TApplication::Initialize(TBackend& backend, int32_t scale)
{
    const TScreen physical = backend.PrimaryScreen();
    const int32_t s = scale == 0 ? backend.DefaultScale(physical, MinimumScreen) : scale;
    const TScreen logical{s > 0 ? physical.Width / s : 0, s > 0 ? physical.Height / s : 0};
    // Unscaled, the game runs on any screen, running off a small one as it
    // always has; only an enlargement must leave it room.
    if (s < 1 || (s > 1 && (logical.Width < MinimumScreen.Width || logical.Height < MinimumScreen.Height))) {
        std::fprintf(stderr, "stakora: scale %d leaves %d x %d pixels of the %d x %d screen; the game needs %d x %d\n",
                     int(s), int(logical.Width), int(logical.Height), int(physical.Width), int(physical.Height),
                     int(MinimumScreen.Width), int(MinimumScreen.Height));
        return false;
    }
    backend_ = &backend;
    scale_ = s;
    Screen = logical;
    return true;
}

bool TApplication::Run()
{
    if (!backend_ || !mainForm_)
        return Fail("there is no main window to show");
    if (!mainForm_->CreateError.empty())
        return Fail(mainForm_->CreateError);
    window_ = backend_->CreateWindow(*mainForm_, scale_);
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
