/*
 * Sets Screen before building the form and FormMain before DoCreate, and restores both after the
 * form has gone.
 */
#include "ScopedMainWindow.h"

ScopedMainWindow::ScopedMainWindow(TScreen screen) : savedForm_(FormMain), savedScreen_(Screen)
{
    Screen = screen;
    form_ = std::make_unique<TFormMain>();
    FormMain = form_.get();
    form_->DoCreate();
}

ScopedMainWindow::~ScopedMainWindow()
{
    form_.reset();
    FormMain = savedForm_;
    Screen = savedScreen_;
}
