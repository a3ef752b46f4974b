/*
 * Swallows a BadWindow answer to SendEvent for one remembered window and forwards other errors to
 * the earlier handler. The state is global because Xlib passes its handler no context.
 */
#include "X11LateWakeup.h"
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace {

XErrorHandler previous = nullptr;
XID forgiven = 0;

int FilterLateWakeup(Display* display, XErrorEvent* error)
{
    if (error->error_code == BadWindow && error->request_code == X_SendEvent && forgiven != 0 &&
        error->resourceid == forgiven)
        return 0;
    return previous ? previous(display, error) : 0;
}

}  // namespace

void InstallX11LateWakeupFilter()
{
    // A second install would make the filter its own predecessor and recurse forever.
    if (!previous)
        previous = XSetErrorHandler(&FilterLateWakeup);
}

void ForgiveX11LateWakeupsTo(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        forgiven = info.info.x11.window;
}
