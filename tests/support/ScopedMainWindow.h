#pragma once
#include "TBoard.h"
#include "TFormMain.h"
#include "TScreen.h"
#include <memory>

// The main window as Application.CreateForm makes it, on a screen of the
// given size and with no window system attached. For as long as it lives it
// is the program's FormMain and the screen is Screen; both globals are put
// back as they were when it goes, so one may be made inside another.
class ScopedMainWindow {
public:
    explicit ScopedMainWindow(TScreen screen = {1024, 768});
    ~ScopedMainWindow();
    ScopedMainWindow(const ScopedMainWindow&) = delete;
    ScopedMainWindow& operator=(const ScopedMainWindow&) = delete;

    TFormMain& Form() const { return *form_; }
    TBoard& Board() const { return *form_->Board; }
    TFormMain* operator->() const { return form_.get(); }

private:
    TFormMain* savedForm_;
    TScreen savedScreen_;
    std::unique_ptr<TFormMain> form_;
};
