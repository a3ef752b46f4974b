#pragma once
#include "TRect.h"
#include "TScaleView.h"
#include "TScreen.h"

// How a small screen, such as a phone's, shows the game as large as it can:
// the logical screen the form lays itself out on by its usual rules, and the
// part of it the physical screen shows, at a ratio that need not be whole.
struct TSmallScreenFit {
    TScreen Logical;
    TScaleView View;

    // least is the least logical screen that holds the form's frames, frames
    // the board in its frame on that screen and title the title on it, at
    // its top. The whole scale of the desktop rule is kept where it already
    // makes the board in its frame at least nine tenths of the screen's
    // width when upright, or of its height when sideways. Otherwise the
    // frames, with the margin least leaves on their left, fill the screen's
    // width or height, whichever is reached first. A screen too short for
    // both the board and the title shows the board and what lies round it
    // of the wall, as the board wins over the title, and leaves the title
    // out whole rather than cut across. The form centres its frames top to
    // bottom and keeps the title at the top, so that on a screen 2n rows
    // higher than least the frames lie n rows lower.
    static TSmallScreenFit For(TScreen physical, TScreen least, TRect frames, TRect title);
};
