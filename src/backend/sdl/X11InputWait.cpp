/*
 * Gives the event loop the X connection's descriptor and reports events already in Xlib's queue.
 */
#include "X11InputWait.h"
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

int X11InputFd(SDL_Window* window, bool& queued)
{
    queued = false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return -1;
    Display* d = info.info.x11.display;
    // QueuedAlready counts without reading the connection, so this never blocks.
    queued = XEventsQueued(d, QueuedAlready) > 0;
    return ConnectionNumber(d);
}
