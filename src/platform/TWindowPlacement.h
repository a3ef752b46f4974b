#pragma once
#include "TRect.h"
#include "TScreen.h"
#include <cstdint>

class TForm;

// Where the form's window goes on the primary screen and how big its client
// area is, in physical pixels; each window system only turns this into calls
// of its own.
struct TWindowPlacement {
    // The client area, on a primary screen whose top-left corner is the origin.
    TRect Client;
    // Borderless over the whole screen, in the desktop's full-screen state
    // rather than a change of the screen's mode.
    bool FullScreen = false;
    // A frame and title bar, and a window the player may resize.
    bool Bordered = false;
    // Maximised by the window system, as a full-screen window is not.
    bool Maximized = false;
};

// A form with BorderStyle bsNone and WindowState wsMaximized covers the whole
// screen. A framed form with WindowBounds gets them, cut to the screen, and
// centred when they would not lie wholly on it. Any other form gets a window
// of its own size times the scale, cut to the screen, in the middle of the
// screen.
TWindowPlacement PlaceWindow(const TForm& form, TScreen screen, int32_t scale);
// The same on a monitor that lies at MONITOR, in the coordinates of the
// primary screen, where the form's WindowBounds are too: the window covers
// that monitor, or keeps its bounds on it, or goes to its middle.
TWindowPlacement PlaceWindowOn(const TForm& form, const TRect& monitor, int32_t scale);
