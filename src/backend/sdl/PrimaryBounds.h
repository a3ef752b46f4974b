#pragma once

struct SDL_Rect;
struct SDL_Window;

// Where the primary screen is and how big, as the window system has it now.
// On X11 the server is asked through the window's connection, since SDL
// keeps the size it read at start-up when the mode changes; elsewhere, and
// without a window, SDL answers. False when neither can tell.
bool PrimaryBounds(SDL_Window* window, SDL_Rect& bounds);

// The monitor the window is on, the one that holds its middle, as the window
// system has it now (on X11 again asked of the server); the primary screen
// where no monitor holds it, or where there is no window.
bool WindowMonitorBounds(SDL_Window* window, SDL_Rect& bounds);

// The monitor that holds the point, in the desktop's coordinates, as the
// window's connection has it or else from SDL's list of several displays;
// false when none does, or when there is only the one screen to ask of.
bool MonitorAt(SDL_Window* window, int x, int y, SDL_Rect& bounds);
