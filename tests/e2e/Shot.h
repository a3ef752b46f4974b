#pragma once
#include <cstdint>
#include <vector>

// A rectangle of the screen's pixels as 0x00RRGGBB, row by row.
struct Shot {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;
    uint32_t At(int x, int y) const { return Pixels[std::size_t(y) * std::size_t(Width) + std::size_t(x)]; }
};

// Xlib's Display, declared here so that code which also knows the game's
// own Screen can use Shot without Xlib's Screen.
struct _XDisplay;

// Reads the screen's rectangle at (left, top), or the whole screen when w is
// 0; fails when the rectangle does not lie wholly on the screen.
bool Grab(_XDisplay* d, Shot& out, int left = 0, int top = 0, int w = 0, int h = 0);
// The same through a connection of its own to the display in DISPLAY.
bool GrabDisplay(Shot& out, int left, int top, int w, int h);
