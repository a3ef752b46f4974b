#include "X11InputWait.h"
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

void WaitForX11Input(SDL_Window* window, int32_t ms)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        SDL_Delay(uint32_t(ms));
        return;
    }
    // Events Xlib has read already would not wake the poll.
    Display* d = info.info.x11.display;
    if (XEventsQueued(d, QueuedAlready) > 0)
        return;
    pollfd fd{ConnectionNumber(d), POLLIN, 0};
    poll(&fd, 1, ms);
}
