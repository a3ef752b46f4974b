#pragma once

struct SDL_Window;

// The X server's connection of the window, for the event loop to sleep on
// with the pads, or -1 where the window is not an X11 one. SDL's own wait
// cannot be used while pads are connected, as it would then wake every
// millisecond to read them. queued is set when Xlib holds events it has read
// already: they would not wake a sleep on the connection.
int X11InputFd(SDL_Window* window, bool& queued);
