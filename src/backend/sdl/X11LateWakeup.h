#pragma once

struct SDL_Window;

// SDL wakes its own wait for events by sending an event to the game's window
// over a second connection to the X server. The server may take that request
// only after the first connection has destroyed the window, and the error it
// answers with is read when SDL closes that second connection in SDL_Quit.
// By then SDL has put back the handler that was Xlib's when SDL_Init ran, so
// this filter must be that handler: it is installed before SDL_Init.

// Makes the filter Xlib's error handler. It hands every error that is not a
// late wake-up to the handler it replaces.
void InstallX11LateWakeupFilter();

// The filter lets pass a BadWindow for a sent event to this window only, once
// it is gone; an error about any other window still ends the program.
void ForgiveX11LateWakeupsTo(SDL_Window* window);
