#include "X11FullScreen.h"
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

bool MarkX11FullScreenBeforeMap(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    Display* d = info.info.x11.display;
    const Atom state = XInternAtom(d, "_NET_WM_STATE", False);
    Atom fullScreen = XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False);
    // Appended, so that states SDL has set stay.
    XChangeProperty(d, info.info.x11.window, state, XA_ATOM, 32, PropModeAppend,
                    reinterpret_cast<unsigned char*>(&fullScreen), 1);
    return true;
}
