#pragma once
#include <cstdint>

// The primary screen's size, known before the main window is created.
struct TScreen {
    int32_t Width = 0;
    int32_t Height = 0;
};

extern TScreen Screen;
