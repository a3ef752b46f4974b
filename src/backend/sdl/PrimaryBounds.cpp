#include "PrimaryBounds.h"
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace {

bool Holds(const SDL_Rect& r, int x, int y) { return x >= r.x && y >= r.y && x - r.x < r.w && y - r.y < r.h; }

// The lit monitor that holds the point, when one is given; else the primary
// output's monitor, or where none is marked primary the first one lit, which
// is the one SDL numbers 0.
bool RandrMonitor(Display* d, const SDL_Point* at, SDL_Rect& bounds)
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
    for (int pass = at ? 0 : 1; pass < (at ? 1 : 3) && !found; ++pass) {
        for (int i = 0; i < res->noutput && !found; ++i) {
            if (pass == 1 && res->outputs[i] != primary)
                continue;
            XRROutputInfo* out = XRRGetOutputInfo(d, res, res->outputs[i]);
            if (out && out->connection == RR_Connected && out->crtc) {
                if (XRRCrtcInfo* crtc = XRRGetCrtcInfo(d, res, out->crtc)) {
                    const SDL_Rect r{crtc->x, crtc->y, int(crtc->width), int(crtc->height)};
                    if (r.w > 0 && r.h > 0 && (pass != 0 || Holds(r, at->x, at->y))) {
                        bounds = r;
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

Display* X11Display(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    return info.info.x11.display;
}

bool X11PrimaryBounds(SDL_Window* window, SDL_Rect& bounds)
{
    Display* d = X11Display(window);
    if (!d)
        return false;
    if (RandrMonitor(d, nullptr, bounds))
        return true;
    // Screens joined with Xinerama are SDL's displays, the first the primary.
    if (SDL_GetNumVideoDisplays() > 1)
        return SDL_GetDisplayBounds(0, &bounds) == 0;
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

bool WindowMonitorBounds(SDL_Window* window, SDL_Rect& bounds)
{
    if (!window)
        return PrimaryBounds(window, bounds);
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    return MonitorAt(window, x + w / 2, y + h / 2, bounds) || PrimaryBounds(window, bounds);
}

bool MonitorAt(SDL_Window* window, int x, int y, SDL_Rect& bounds)
{
    // RandR knows each monitor as it is now. A server that reports its
    // monitors only through Xinerama, as one with several screens joined
    // does, has them in SDL's list, which SDL does not update when a mode
    // changes; with one display there, the primary screen is asked instead.
    const SDL_Point at{x, y};
    Display* d = X11Display(window);
    if (d && RandrMonitor(d, &at, bounds))
        return true;
    const int n = SDL_GetNumVideoDisplays();
    for (int i = 0; n > 1 && i < n; ++i) {
        SDL_Rect r{};
        if (SDL_GetDisplayBounds(i, &r) == 0 && Holds(r, x, y)) {
            bounds = r;
            return true;
        }
    }
    return false;
}
