#pragma once
#include "TBitmap.h"
#include "TColor.h"
#include "TObject.h"
#include "TRect.h"
#include "TScreen.h"
#include "TShiftState.h"
#include "TTouchLayout.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TControl;
class TWindowHost;

enum TBorderStyle { bsSizeable, bsNone };
enum TWindowState { wsNormal, wsMaximized };

constexpr int32_t crDefault = 0;
constexpr int32_t crNone = -1;

// A top-level window. It composes into its window host's surface, and until
// a host is attached (or without one, in tests) into a bitmap of its own size.
class TForm : public TObject {
public:
    TForm();
    ~TForm() override;

    std::string Caption;
    TColor Color = clSilver;
    int32_t Width = 0;
    int32_t Height = 0;
    // The backend makes the window in this style when the form is shown.
    TBorderStyle BorderStyle = bsSizeable;
    TWindowState WindowState = wsNormal;
    // Where a framed window's inner area goes, in the screen's pixels with
    // the primary screen's top-left corner as the origin; empty centres the
    // form's size times the scale on the primary screen.
    TRect WindowBounds;
    // The least inner size the player may give a framed window, in the
    // screen's pixels.
    TScreen MinimumClient;
    // The window's icon; an empty bitmap leaves the window system's default.
    TBitmap Icon;
    // Set while the window is created when it cannot work, such as when a
    // built-in picture is damaged: the application then says so and ends
    // instead of showing the window.
    std::string CreateError;

    int32_t Cursor() const { return cursor_; }
    void SetCursor(int32_t cursor);

    std::function<void(TObject* sender)> OnCreate;
    std::function<void(TObject* sender)> OnShow;
    std::function<void(TObject* sender)> OnPaint;
    // The screen the form lays itself out on has changed size: Screen holds
    // the new one.
    std::function<void(TObject* sender)> OnResize;
    std::function<void(TObject* sender, uint16_t& key, TShiftState shift)> OnKeyDown;
    std::function<void(TObject* sender)> OnDeactivate;
    // Sees every key before OnKeyDown, whatever sent it: the keyboard, a
    // touch or a pad.
    std::function<void(uint16_t key)> OnKeyPreview;

    TCanvas& Canvas();
    // What the form and its controls draw into. The host's surface may be
    // given new pixels whenever the window's size changes, so drawing asks
    // for it each time rather than keeping its pixels.
    TBitmap& Surface();

    // Called by the application: the window definition is loaded, then these run.
    void DoCreate();
    void AttachHost(TWindowHost* host);
    void DoShow();
    // The screen changed size and the form lays itself out again on it.
    void Resize();
    // A key the platform repeats while it is held comes with repeat set, and
    // reaches OnKeyDown with ssRepeat in its shift state.
    void KeyDown(uint16_t key, TShiftState shift, bool repeat = false);
    // The window lost the focus or was hidden.
    void Deactivate();
    // Where a tap or a swipe means something on this form just now; a form
    // with nothing to touch keeps the empty layout.
    virtual TTouchLayout TouchLayout() const { return {}; }

    // Paints the background, OnPaint and the controls back to front, cut to
    // region; a control whose place it paints over loses its picture there,
    // whether it paints itself again or not.
    void PaintRegion(const TRect& region);
    void PaintAll() { PaintRegion({0, 0, Width, Height}); }
    // The surface's pixels are new: every control's picture on it is lost.
    // The form says so itself when it takes a host or sizes its own pixels,
    // and when its host says that it replaced the surface.
    void SurfaceReplaced();
    // Shows a part of the surface on the screen; a closed form shows nothing
    // more, as its window is on the way out.
    void Present(const TRect& rect);
    // The one flag an event loop ends on.
    void Close();
    bool Closed() const { return closed_; }

    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    const std::vector<TControl*>& Controls() const { return controls_; }

private:
    TBitmap own_;
    std::unique_ptr<TCanvas> canvas_;
    std::vector<TControl*> controls_;
    TWindowHost* host_ = nullptr;
    int32_t cursor_ = crDefault;
    bool closed_ = false;
    // The host's count of replaced surfaces when the form last looked.
    uint64_t hostReplacements_ = 0;
};
