#pragma once
#include "TScreen.h"
#include "TWindowHost.h"
#include <memory>
#include <string>

class TForm;

// A window system: it knows the screen, makes the one window, and runs the
// event loop that delivers keys, exposures and timer ticks to the form.
class TBackend {
public:
    virtual ~TBackend() = default;
    virtual TScreen PrimaryScreen() = 0;
    // nullptr when the window cannot be made.
    virtual std::unique_ptr<TWindowHost> CreateWindow(TForm& form) = 0;
    // Returns true when the form has been closed, false when the window
    // system stopped delivering events.
    virtual bool Run(TForm& form, TWindowHost& window) = 0;
    // What the window system said about its last failure, for the message
    // the player sees; empty when it said nothing.
    virtual std::string LastError() const { return {}; }
};

// The window system this build runs on. Each backend folder defines it, and
// the build links exactly one; nullptr when the window system cannot start,
// after one line on stderr that says what it tried.
std::unique_ptr<TBackend> CreateBackend();
