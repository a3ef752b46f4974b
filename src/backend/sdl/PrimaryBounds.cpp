#include "PrimaryBounds.h"
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace {

// The primary output's monitor, or where none is marked primary the first
// one lit, which is the one SDL numbers 0.
bool RandrPrimary(Display* d, SDL_Rect& bounds)
{
    const Window root = DefaultRootWindow(d);
    int event = 0;
    int error = 0;
    if (!XRRQueryExtension(d, &event, &error))
        return false;
    XRRScreenResources* res = XRRGetScreenResourcesCurrent(d, root);
    if (!res)
        return false;
    const RROutput primary = XRRGetOutputPrimary(d, root);
    bool found = false;
    for (int pass = 0; pass < 2 && !found; ++pass) {
        for (int i = 0; i < res->noutput && !found; ++i) {
            if (pass == 0 && res->outputs[i] != primary)
                continue;
            XRROutputInfo* out = XRRGetOutputInfo(d, res, res->outputs[i]);
            if (out && out->connection == RR_Connected && out->crtc) {
                if (XRRCrtcInfo* crtc = XRRGetCrtcInfo(d, res, out->crtc)) {
                    if (crtc->width > 0 && crtc->height > 0) {
                        bounds = {crtc->x, crtc->y, int(crtc->width), int(crtc->height)};
                        found = true;
                    }
                    XRRFreeCrtcInfo(crtc);
                }
            }
            if (out)
                XRRFreeOutputInfo(out);
        }
    }
    XRRFreeScreenResources(res);
    return found;
}

bool X11PrimaryBounds(SDL_Window* window, SDL_Rect& bounds)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    Display* d = info.info.x11.display;
    if (RandrPrimary(d, bounds))
        return true;
    // A server without monitors of its own to report has one screen, the root window.
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned w = 0;
    unsigned h = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (!XGetGeometry(d, DefaultRootWindow(d), &root, &x, &y, &w, &h, &border, &depth) || w == 0 || h == 0)
        return false;
    bounds = {0, 0, int(w), int(h)};
    return true;
}

}  // namespace

bool PrimaryBounds(SDL_Window* window, SDL_Rect& bounds)
{
    return X11PrimaryBounds(window, bounds) || SDL_GetDisplayBounds(0, &bounds) == 0;
}
