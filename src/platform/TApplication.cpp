#include "TApplication.h"
#include "ScalePixels.h"
#include <cstdio>
#include <string>

namespace {

// The window system's own words, if it has any, after the program's.
std::string Reason(const TBackend& backend)
{
    const std::string why = backend.LastError();
    return why.empty() ? why : ": " + why;
}

std::string Size(const TScreen& s) { return std::to_string(s.Width) + " x " + std::to_string(s.Height); }

TScreen Logical(TScreen physical, int32_t scale)
{
    return {scale > 0 ? physical.Width / scale : 0, scale > 0 ? physical.Height / scale : 0};
}

std::string TooSmall(int32_t scale, TScreen physical, TScreen minimum)
{
    return "scale " + std::to_string(scale) + " leaves " + Size(Logical(physical, scale)) + " pixels of the " +
           Size(physical) + " screen; the game needs " + Size(minimum);
}

}  // namespace

TScreen Screen;
TApplication Application;

bool TApplication::Initialize(TBackend& backend, int32_t scale)
{
    askedScale_ = scale;
    const TScreen physical = backend.PrimaryScreen();
    const int32_t s = scale == 0 ? backend.DefaultScale(physical, MinimumScreen) : scale;
    if (!Fits(physical, s)) {
        backend.ShowFailure(TooSmall(s, physical, MinimumScreen));
        return false;
    }
    backend_ = &backend;
    scale_ = s;
    physical_ = physical;
    Screen = Logical(physical, s);
    return true;
}

bool TApplication::Fits(TScreen physical, int32_t scale) const
{
    // Unscaled, the game runs on any screen, running off a small one as it
    // always has; only an enlargement must leave it room.
    const TScreen logical = Logical(physical, scale);
    return scale == 1 ||
           (scale > 1 && logical.Width >= MinimumScreen.Width && logical.Height >= MinimumScreen.Height);
}

bool TApplication::ScreenChanged()
{
    if (!backend_ || !mainForm_ || !window_)
        return false;
    const TScreen physical = backend_->PrimaryScreen();
    // Between one monitor going and another coming there may be no screen
    // at all; the game waits for the next one where it is.
    if (physical.Width <= 0 || physical.Height <= 0 ||
        (physical.Width == physical_.Width && physical.Height == physical_.Height))
        return false;
    int32_t s = askedScale_ > 0 ? askedScale_ : backend_->DefaultScale(physical, MinimumScreen);
    // A game in progress is not ended for want of room: it goes on at the
    // scale the screen would have had by default, and only stderr hears of it.
    if (!Fits(physical, s)) {
        std::fprintf(stderr, "stakora: %s, so the game goes on at the default scale\n",
                     TooSmall(s, physical, MinimumScreen).c_str());
        s = backend_->DefaultScale(physical, MinimumScreen);
    }
    physical_ = physical;
    scale_ = s;
    Screen = Logical(physical, s);
    mainForm_->Resize();
    window_->Reshape(*mainForm_, scale_);
    mainForm_->PaintAll();
    mainForm_->Present({0, 0, mainForm_->Width, mainForm_->Height});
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
    Free();
    return true;
}

void TApplication::Free()
{
    // The window goes first, as its host may refer to the form until then,
    // and it frees what it owns while the window system is still up; the
    // form's timers must go before the timer queue does at exit.
    if (mainForm_)
        mainForm_->AttachHost(nullptr);
    window_.reset();
    mainForm_.reset();
}

bool TApplication::Fail(std::string line)
{
    // The window goes before a message box about it comes up.
    Free();
    if (backend_)
        backend_->ShowFailure(line);
    else
        std::fprintf(stderr, "stakora: %s\n", line.c_str());
    return false;
}
