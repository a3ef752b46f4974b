#include "X11ScreenChange.h"
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace {

int randrEventBase = -1;

}  // namespace

bool WatchX11ScreenChanges(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    Display* d = info.info.x11.display;
    int error = 0;
    if (!XRRQueryExtension(d, &randrEventBase, &error))
        return false;
    // The mask replaces this connection's, so SDL's own watch of monitors
    // coming and going stays in it.
    XRRSelectInput(d, DefaultRootWindow(d), RRScreenChangeNotifyMask | RROutputChangeNotifyMask | RRCrtcChangeNotifyMask);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    return true;
}

bool IsX11ScreenChange(const SDL_Event& event)
{
    if (event.type != SDL_SYSWMEVENT || randrEventBase < 0 || !event.syswm.msg ||
        event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return false;
    // A new mode comes as a change of the monitor's output and its CRTC, and
    // on some servers of the screen as well; any of them may mean a new size.
    const int type = event.syswm.msg->msg.x11.event.type;
    return type == randrEventBase + RRScreenChangeNotify || type == randrEventBase + RRNotify;
}
