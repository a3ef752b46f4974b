/*
 * Changes a window's full-screen state and frame through the window manager, over SDL's own X
 * connection. Before mapping, the state is written as a property; afterwards it is requested by a
 * message to the root window. A true result says the request was made, not that it was honoured.
 */
#include "X11FullScreen.h"
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

bool MarkX11FullScreenBeforeMap(SDL_Window* window)
{
    SDL_SysWMinfo info;
    // SDL reads this version to know the struct's layout, so it must be set before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    Display* d = info.info.x11.display;
    const Atom state = XInternAtom(d, "_NET_WM_STATE", False);
    Atom fullScreen = XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False);
    // Appended, so that states SDL has set stay.
    XChangeProperty(d, info.info.x11.window, state, XA_ATOM, 32, PropModeAppend,
                    reinterpret_cast<unsigned char*>(&fullScreen), 1);
    // No flush is needed: the server takes one connection's requests in order, so this precedes a
    // later map.
    return true;
}

bool SetX11FullScreen(SDL_Window* window, bool fullScreen)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    Display* d = info.info.x11.display;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = info.info.x11.window;
    e.xclient.message_type = XInternAtom(d, "_NET_WM_STATE", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = fullScreen ? 1 : 0;  // add or remove
    e.xclient.data.l[1] = long(XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False));
    e.xclient.data.l[3] = 1;  // from an ordinary application
    // The window manager selects these masks on the root window, so the message reaches it there.
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(d);
    return true;
}

bool SetX11Framed(SDL_Window* window, bool framed)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    Display* d = info.info.x11.display;
    // The Motif hints that window managers read: flags (decorations given),
    // functions, decorations (all or none), input mode, status.
    long hints[5] = {2, 0, framed ? 1 : 0, 0, 0};
    const Atom atom = XInternAtom(d, "_MOTIF_WM_HINTS", False);
    // Format 32 takes an array of long, even where long has 64 bits.
    XChangeProperty(d, info.info.x11.window, atom, atom, 32, PropModeReplace, reinterpret_cast<unsigned char*>(hints),
                    5);
    XFlush(d);
    return true;
}
