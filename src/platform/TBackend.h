#pragma once
#include "ScalePixels.h"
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
    // The screen the game lays itself out on full screen: the monitor its
    // window is on, where the window system can tell, and the primary one
    // before there is a window.
    virtual TScreen PrimaryScreen() = 0;
    // The scale when none is asked for: the largest that leaves a desktop
    // sized logical screen. A window system whose screens are often small
    // may choose another that still leaves the form its minimum.
    virtual int32_t DefaultScale(TScreen physical, TScreen /*minimum*/) const
    {
        return ::DefaultScale(physical.Width, physical.Height);
    }
    // The window takes its style from the form: bsNone with wsMaximized is a
    // borderless window over the whole of its monitor, in the full-screen
    // state the desktop keeps above its panels; otherwise a window of the
    // form's size. The form draws in logical pixels, and the window shows
    // each as a scale x scale block through ScalePixels. nullptr when the
    // window cannot be made.
    virtual std::unique_ptr<TWindowHost> CreateWindow(TForm& form, int32_t scale) = 0;
    // Returns true when the form has been closed, false when the window
    // system stopped delivering events.
    virtual bool Run(TForm& form, TWindowHost& window) = 0;
    // What the window system said about its last failure, for the message
    // the player sees; empty when it said nothing.
    virtual std::string LastError() const { return {}; }
    // Tells the player why the program ends without playing: the line goes
    // to stderr after the program's name and, where the program has no
    // console, also where the player sees it.
    virtual void ShowFailure(const std::string& line);
};

// The window system this build runs on. Each backend folder defines it, and
// the build links exactly one; nullptr when the window system cannot start,
// after one line on stderr that says what it tried.
std::unique_ptr<TBackend> CreateBackend();

// What the program says when it ends before the window system starts: out
// for stdout (--help, --version), err for stderr (a wrong command line). Each
// backend folder defines it; where the program has no console of its own and
// none to borrow, the player reads the text in a message box. False when
// stdout could not be written.
bool ShowText(const std::string& out, const std::string& err);
