#include "X11LateWakeup.h"
#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace {

XErrorHandler previous = nullptr;

int FilterLateWakeup(Display* display, XErrorEvent* error)
{
    if (error->error_code == BadWindow && error->request_code == X_SendEvent)
        return 0;
    return previous ? previous(display, error) : 0;
}

}  // namespace

void InstallX11LateWakeupFilter()
{
    if (!previous)
        previous = XSetErrorHandler(&FilterLateWakeup);
}
