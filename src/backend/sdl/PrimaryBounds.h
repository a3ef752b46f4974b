#pragma once

struct SDL_Rect;
struct SDL_Window;

// Where the primary screen is and how big, as the window system has it now.
// On X11 the server is asked through the window's connection, since SDL
// keeps the size it read at start-up when the mode changes; elsewhere, and
// without a window, SDL answers. False when neither can tell.
bool PrimaryBounds(SDL_Window* window, SDL_Rect& bounds);
