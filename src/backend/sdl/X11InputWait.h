#pragma once
#include <cstdint>

struct SDL_Window;

// Sleeps for at most ms milliseconds, or until the X server has something
// for the window's connection, such as a key press; simply sleeps where the
// window is not an X11 one. SDL's own wait cannot be used while pads are
// connected, as it would then wake every millisecond to read them.
void WaitForX11Input(SDL_Window* window, int32_t ms);
