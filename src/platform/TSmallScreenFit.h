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

    // least is the least logical screen that holds the form's frames, and
    // frames the board in its frame on that screen. The whole scale of the
    // desktop rule is kept where it already makes the board in its frame at
    // least nine tenths of the screen's width when upright, or of its height
    // when sideways. Otherwise the frames, with the margin least leaves on
    // their left, fill the screen's width or height, whichever is reached
    // first; a screen too short for that shows the frames and what lies
    // round them of the wall, and leaves out the top of the least screen,
    // as the board wins over the title.
    static TSmallScreenFit For(TScreen physical, TScreen least, TRect frames);
};
