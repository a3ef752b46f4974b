#include "TApplication.h"
#include "KeyCodes.h"
#include "ScalePixels.h"
#include <algorithm>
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

bool TApplication::Initialize(TBackend& backend, int32_t scale, std::optional<TScreen> window)
{
    askedScale_ = scale;
    const TScreen primary = backend.PrimaryScreen();
    TScreen physical = primary;
    if (window) {
        startBounds_ = WindowBounds(backend, primary, scale, *window);
        physical = {startBounds_.Width(), startBounds_.Height()};
    }
    const int32_t s = scale == 0 ? backend.DefaultScale(physical, MinimumScreen) : scale;
    if (!Fits(physical, s)) {
        backend.ShowFailure(TooSmall(s, physical, MinimumScreen));
        return false;
    }
    backend_ = &backend;
    scale_ = s;
    physical_ = physical;
    windowed_ = window.has_value();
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

TRect TApplication::WindowBounds(TBackend& backend, TScreen primary, int32_t scale, TScreen size) const
{
    if (size.Width <= 0 || size.Height <= 0) {
        const int32_t s = scale > 0 ? scale : backend.DefaultScale(primary, MinimumScreen);
        size = {1024 * s, 768 * s};
    }
    const int32_t w = std::max(MinimumScreen.Width, std::min(size.Width, primary.Width));
    const int32_t h = std::max(MinimumScreen.Height, std::min(size.Height, primary.Height));
    return Bounds((primary.Width - w) / 2, (primary.Height - h) / 2, w, h);
}

TScreen TApplication::Area() const
{
    if (!windowed_)
        return backend_->PrimaryScreen();
    const TRect client = window_->ClientBounds();
    return {client.Width(), client.Height()};
}

bool TApplication::ScreenChanged()
{
    if (!backend_ || !mainForm_ || !window_ || layingOut_)
        return false;
    const TScreen physical = Area();
    // Between one monitor going and another coming there may be no screen
    // at all; the game waits for the next one where it is.
    if (physical.Width <= 0 || physical.Height <= 0 ||
        (physical.Width == physical_.Width && physical.Height == physical_.Height))
        return false;
    LayOut(physical);
    return true;
}

void TApplication::LayOut(TScreen physical)
{
    layingOut_ = true;
    int32_t s = askedScale_ > 0 ? askedScale_ : backend_->DefaultScale(physical, MinimumScreen);
    // A game in progress is not ended for want of room: it goes on at the
    // scale the screen would have had by default, and only stderr hears of it.
    // A window being dragged smaller says so once, not at every step.
    if (!Fits(physical, s)) {
        if (scale_ == askedScale_)
            std::fprintf(stderr, "stakora: %s, so the game goes on at the default scale\n",
                         TooSmall(s, physical, MinimumScreen).c_str());
        s = backend_->DefaultScale(physical, MinimumScreen);
    }
    physical_ = physical;
    scale_ = s;
    Screen = Logical(physical, s);
    mainForm_->Resize();
    if (windowed_)
        window_->Rescale(*mainForm_, scale_);
    else
        window_->Reshape(*mainForm_, scale_);
    layingOut_ = false;
    mainForm_->PaintAll();
    mainForm_->Present({0, 0, mainForm_->Width, mainForm_->Height});
}

bool TApplication::WindowKey(uint16_t key, TShiftState shift, bool repeat)
{
    const bool altEnter = key == vkReturn && (shift & ssAlt) && !(shift & ssCtrl);
    if (key != vkF11 && !altEnter)
        return false;
    if (!repeat)
        ToggleFullScreen();
    return true;
}

TWindowMode TApplication::WindowMode() const
{
    TWindowMode mode;
    mode.Windowed = windowed_;
    if (windowed_ && window_)
        mode.Bounds = window_->ClientBounds();
    if (mode.Bounds.IsEmpty() && mainForm_)
        mode.Bounds = mainForm_->WindowBounds;
    if (mode.Bounds.IsEmpty())
        mode.Bounds = startBounds_;
    return mode;
}

void TApplication::ToggleFullScreen()
{
    if (!backend_ || !mainForm_ || !window_ || layingOut_)
        return;
    // The window comes back where the player left it.
    if (windowed_) {
        const TRect client = window_->ClientBounds();
        if (!client.IsEmpty())
            mainForm_->WindowBounds = client;
    }
    windowed_ = !windowed_;
    // A game started full screen gets the window --window would have made.
    if (windowed_ && mainForm_->WindowBounds.IsEmpty())
        mainForm_->WindowBounds = WindowBounds(*backend_, backend_->PrimaryScreen(), askedScale_, {});
    mainForm_->BorderStyle = windowed_ ? bsSizeable : bsNone;
    mainForm_->WindowState = windowed_ ? wsNormal : wsMaximized;
    layingOut_ = true;
    window_->Reshape(*mainForm_, scale_);
    layingOut_ = false;
    // A window manager may give the window another size later, which then
    // comes as a resize; until then the size asked for is laid out on.
    const TScreen physical = Area();
    if (physical.Width > 0 && physical.Height > 0) {
        LayOut(physical);
    } else {
        mainForm_->PaintAll();
        mainForm_->Present({0, 0, mainForm_->Width, mainForm_->Height});
    }
}

bool TApplication::Run()
{
    if (!backend_ || !mainForm_)
        return Fail("there is no main window to show");
    if (!mainForm_->CreateError.empty())
        return Fail(mainForm_->CreateError);
    mainForm_->MinimumClient = MinimumScreen;
    if (windowed_) {
        mainForm_->BorderStyle = bsSizeable;
        mainForm_->WindowState = wsNormal;
        if (mainForm_->WindowBounds.IsEmpty())
            mainForm_->WindowBounds = startBounds_;
    }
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
    if (mainForm_) {
        leftMode_ = WindowMode();
        mainForm_->AttachHost(nullptr);
    }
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
