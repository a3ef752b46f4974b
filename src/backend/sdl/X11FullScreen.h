#pragma once

struct SDL_Window;

// Marks a window that is not yet mapped as full screen, as the desktop's
// window-manager conventions let a client do: a window manager then maps it
// over its panels, and without one nothing changes. SDL would instead ask
// after mapping and then poll for up to 100 ms for the window to move, which
// a screen-sized window never does. False when the window is not an X11 one.
bool MarkX11FullScreenBeforeMap(SDL_Window* window);
