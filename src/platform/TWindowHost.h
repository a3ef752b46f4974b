#pragma once
#include "TBitmap.h"
#include "TRect.h"
#include <cstdint>
#include <string>

class TForm;

// What a form needs of the window system: a surface to compose into, a way
// to show part of it, and the pointer, caption and icon.
class TWindowHost {
public:
    virtual ~TWindowHost() = default;
    // The window's pixels; the form composes here and presents what changed.
    // The bitmap stays while its pixels may move whenever the window's size
    // changes, so the form asks for it each time it draws.
    virtual TBitmap& Surface() = 0;
    virtual void Present(const TRect& rect) = 0;
    virtual void SetCursorVisible(bool visible) = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetIcon(const TBitmap& icon) = 0;
    // Places and sizes the window as the backend's CreateWindow would for
    // this form on the monitor it goes on today, and shows the form's pixels at
    // this scale from now on. The surface may be replaced.
    // A change of style, from full screen to a framed window or back, is
    // made here too.
    virtual void Reshape(const TForm& form, int32_t scale) = 0;
    // Shows the form's pixels at this scale from now on and leaves the window
    // where the player put it. A window that always covers the screen is
    // simply reshaped.
    virtual void Rescale(const TForm& form, int32_t scale) { Reshape(form, scale); }
    // The window's inner area in the screen's pixels, relative to the
    // primary screen's top-left corner; empty where the window system does
    // not say.
    virtual TRect ClientBounds() const { return {}; }

    // How often the host has replaced the surface's pixels. The form
    // compares it with what it saw last, so that its controls draw
    // themselves whole on the new pixels.
    uint64_t Replacements() const { return replacements_; }

protected:
    // A host calls this whenever the surface gets new pixels or a new size,
    // even where the new pixels lie where the old ones lay.
    void SurfaceReplaced() { ++replacements_; }

private:
    uint64_t replacements_ = 0;
};
