#pragma once

struct SDL_Window;

// Marks a window that is not yet mapped as full screen, as the desktop's
// window-manager conventions let a client do: a window manager then maps it
// over its panels, and without one nothing changes. SDL would instead ask
// after mapping and then poll for up to 100 ms for the window to move, which
// a screen-sized window never does. False when the window is not an X11 one.
bool MarkX11FullScreenBeforeMap(SDL_Window* window);

// Asks the window manager to put a mapped window into the full-screen state
// or take it out of it, as the desktop's conventions have a client ask.
// Without a window manager nothing happens. False when the window is not an
// X11 one.
bool SetX11FullScreen(SDL_Window* window, bool fullScreen);

// Asks the window manager for a frame and title bar round the window, or
// for none, in place; SDL would unmap and map the window again, and a window
// manager then places it anew. False when the window is not an X11 one.
bool SetX11Framed(SDL_Window* window, bool framed);
