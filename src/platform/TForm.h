#pragma once
#include "TBitmap.h"
#include "TColor.h"
#include "TObject.h"
#include "TRect.h"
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

// A top-level window. Until a window host is attached (or without one, in
// tests) it composes into a bitmap of its own size.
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
    std::function<void(TObject* sender, uint16_t& key, TShiftState shift)> OnKeyDown;
    std::function<void(TObject* sender)> OnDeactivate;

    TCanvas& Canvas();
    TBitmap& Surface() { return surface_; }

    // Called by the application: the window definition is loaded, then these run.
    void DoCreate();
    void AttachHost(TWindowHost* host);
    void DoShow();
    void KeyDown(uint16_t key, TShiftState shift, bool repeat = false);
    // The window (or the page) lost the focus or was hidden.
    void Deactivate();
    // Where a tap or a swipe means something on this form just now; a form
    // with nothing to touch keeps the empty layout.
    virtual TTouchLayout TouchLayout() const { return {}; }

    // Paints the background, OnPaint and the controls back to front, cut to region.
    void PaintRegion(const TRect& region);
    void PaintAll() { PaintRegion({0, 0, Width, Height}); }
    void Present(const TRect& rect);
    void Close();
    bool Closed() const { return closed_; }

    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    const std::vector<TControl*>& Controls() const { return controls_; }

private:
    void SyncSurface();

    TBitmap surface_;
    std::unique_ptr<TCanvas> canvas_;
    std::vector<TControl*> controls_;
    TWindowHost* host_ = nullptr;
    int32_t cursor_ = crDefault;
    bool closed_ = false;
};
