/*
 * Copies a rectangle of the root window into a Shot, turning the server's own pixel layout into
 * 0x00RRGGBB. One function works on a connection the caller keeps open, the other opens and closes
 * one around a single call to it.
 */
#include "Shot.h"
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstring>

namespace {

// Counts the zero bits below the mask's lowest set bit: 0xFF0000 gives 16. An empty mask gives 0
// instead of looping forever.
int ShiftOf(unsigned long mask)
{
    int s = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++s;
    }
    return s;
}

}  // namespace

bool Grab(Display* d, Shot& out, int left, int top, int w, int h)
{
    const Window root = DefaultRootWindow(d);
    XWindowAttributes a;
    XGetWindowAttributes(d, root, &a);
    if (w == 0) {
        w = a.width;
        h = a.height;
    }
    // Checked first because XGetImage on a rectangle reaching off the screen raises a BadMatch
    // error, which by default ends the program.
    if (left < 0 || top < 0 || left + w > a.width || top + h > a.height)
        return false;
    XImage* img = XGetImage(d, root, left, top, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
    if (!img)
        return false;
    a.width = w;
    a.height = h;
    out.Width = a.width;
    out.Height = a.height;
    out.Pixels.resize(std::size_t(a.width) * std::size_t(a.height));
    uint32_t p4 = 0;
    const int rs = ShiftOf(img->red_mask), gs = ShiftOf(img->green_mask), bs = ShiftOf(img->blue_mask);
    // The usual 24-bit server keeps 32-bit little-endian pixels; read those
    // directly, anything else through Xlib.
    const bool plain = img->bits_per_pixel == 32 && img->byte_order == LSBFirst;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            unsigned long p;
            // Rows are stepped by bytes_per_line, as they may be padded beyond width * 4.
            if (plain)
                std::memcpy(&p4, img->data + std::ptrdiff_t(y) * img->bytes_per_line + x * 4, 4), p = p4;
            else
                p = XGetPixel(img, x, y);
            const uint32_t r = uint32_t((p & img->red_mask) >> rs) & 0xFF;
            const uint32_t g = uint32_t((p & img->green_mask) >> gs) & 0xFF;
            const uint32_t b = uint32_t((p & img->blue_mask) >> bs) & 0xFF;
            out.Pixels[std::size_t(y) * std::size_t(a.width) + std::size_t(x)] = (r << 16) | (g << 8) | b;
        }
    XDestroyImage(img);
    return true;
}

bool GrabDisplay(Shot& out, int left, int top, int w, int h)
{
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return false;
    const bool ok = Grab(d, out, left, top, w, h);
    XCloseDisplay(d);
    return ok;
}
