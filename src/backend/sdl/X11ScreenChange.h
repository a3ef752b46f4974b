#pragma once

struct SDL_Window;
union SDL_Event;

// SDL keeps the screen's size from start-up and says nothing when the X
// server's mode changes, so the game listens to the server itself: this asks
// the server to report changes of the screen's configuration and SDL to hand
// on the window system's events. False when the window is not an X11 one.
bool WatchX11ScreenChanges(SDL_Window* window);

// Whether the event is one of the server's reports that the screen or a
// monitor changed.
bool IsX11ScreenChange(const SDL_Event& event);
