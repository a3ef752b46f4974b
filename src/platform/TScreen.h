#pragma once
#include <cstdint>

// The size of the screen the main window lays itself out on: the primary
// screen's in logical pixels, known before the main window is created.
struct TScreen {
    int32_t Width = 0;
    int32_t Height = 0;
};

extern TScreen Screen;
