// Reads the screen of an X server for the end-to-end tests:
//   xprobe get X Y [X Y]...             prints the colour at each point as RRGGBB, one a line
//   xprobe expect X Y RRGGBB...         exits 1 unless every point has its colour
//   xprobe wait MS X Y RRGGBB...        waits up to MS milliseconds until they all do
//   xprobe waitnot MS X Y RRGGBB...     waits up to MS milliseconds until none has its colour
//   xprobe cols X Y W H RRGGBB          prints the columns of the rectangle that hold the
//                                       colour, counted from X, as ranges ("3-5 9"), or "none"
//   xprobe png FILE                     writes the whole screen as a PNG
//   xprobe same FILE [X Y W H]          exits 1 unless the screen equals the PNG, outside
//                                       the rectangle if one is given; says where it differs
//   xprobe within X Y FILE [X Y W H]    exits 1 unless the screen's rectangle at (X, Y) of the
//                                       PNG's size equals the PNG, outside the second rectangle
//                                       (in the PNG's pixels) if one is given
//   xprobe scaled S FILE                exits 1 unless the screen is the PNG enlarged S times,
//                                       each pixel an S x S block
//   xprobe view X Y W H NUM DEN FILE    exits 1 unless the PNG shows the screen's rectangle,
//                                       each PNG pixel (x, y) being the rectangle's pixel
//                                       (x * DEN / NUM, y * DEN / NUM), rounded down and held
//                                       to the last column and row: nearest neighbour
//   xprobe close TITLE                  asks the window of that title to close,
//                                       as a window manager's close button does
//   xprobe focus TITLE|none|root        gives the keyboard focus to the window of that
//                                       title, to no window, or to the root window
// The display is taken from DISPLAY.
#include "Shot.h"
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Point {
    int X, Y;
    uint32_t Want;
};

std::vector<Point> ParsePoints(int argc, char** argv, int from)
{
    std::vector<Point> points;
    for (int i = from; i + 2 < argc; i += 3)
        points.push_back({std::atoi(argv[i]), std::atoi(argv[i + 1]), uint32_t(std::strtoul(argv[i + 2], nullptr, 16))});
    return points;
}

// Prints every point that is off; returns how many were. A point is off
// when it lacks its colour, or with `negate` when it has it. A whole-screen
// grab costs tens of milliseconds, so each point is read on its own.
int Mismatches(Display* d, const std::vector<Point>& points, bool report, bool negate = false)
{
    int bad = 0;
    for (const Point& p : points) {
        Shot one;
        const uint32_t got = Grab(d, one, p.X, p.Y, 1, 1) ? one.At(0, 0) : 0xFFFFFFFFu;
        if ((got != p.Want) != negate) {
            ++bad;
            if (report)
                std::printf("(%d,%d): want %s%06X, got %06X\n", p.X, p.Y, negate ? "not " : "", p.Want, got);
        }
    }
    return bad;
}

bool WritePng(const Shot& s, const char* path)
{
    FILE* f = std::fopen(path, "wb");
    if (!f)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(s.Width), png_uint_32(s.Height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(std::size_t(s.Width) * 3);
    for (int y = 0; y < s.Height; ++y) {
        for (int x = 0; x < s.Width; ++x) {
            const uint32_t p = s.At(x, y);
            row[std::size_t(x) * 3] = png_byte(p >> 16);
            row[std::size_t(x) * 3 + 1] = png_byte(p >> 8);
            row[std::size_t(x) * 3 + 2] = png_byte(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

bool ReadPng(const char* path, Shot& out)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path))
        return false;
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    out.Width = int(image.width);
    out.Height = int(image.height);
    out.Pixels.resize(std::size_t(out.Width) * std::size_t(out.Height));
    for (std::size_t i = 0; i < out.Pixels.size(); ++i)
        out.Pixels[i] = uint32_t(rgb[3 * i]) << 16 | uint32_t(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
    return true;
}

// Counts the pixels in which the screen differs from the picture, leaving
// out the rectangle (x, y, w, h); prints the count and the first few.
int Differences(const Shot& screen, const Shot& picture, int x, int y, int w, int h)
{
    if (screen.Width != picture.Width || screen.Height != picture.Height) {
        std::printf("screen %dx%d, picture %dx%d\n", screen.Width, screen.Height, picture.Width, picture.Height);
        return 1;
    }
    int bad = 0;
    for (int py = 0; py < screen.Height; ++py)
        for (int px = 0; px < screen.Width; ++px) {
            if (px >= x && px < x + w && py >= y && py < y + h)
                continue;
            if (screen.At(px, py) != picture.At(px, py) && ++bad <= 5)
                std::printf("(%d,%d): picture %06X, screen %06X\n", px, py, picture.At(px, py), screen.At(px, py));
        }
    if (bad)
        std::printf("%d pixels differ\n", bad);
    return bad;
}

// Counts the pixels of the screen's rectangle at (left, top), the picture's
// size times scale, that differ from the picture's pixel they enlarge, leaving
// out the picture's pixels in the rectangle skip; says where the first differ.
int ScaledDifferences(const Shot& screen, int left, int top, const Shot& picture, int scale, int sx, int sy, int sw,
                      int sh)
{
    const long w = long(picture.Width) * scale, h = long(picture.Height) * scale;
    if (left < 0 || top < 0 || left + w > screen.Width || top + h > screen.Height) {
        std::printf("a %ldx%ld picture at (%d,%d) does not fit the %dx%d screen\n", w, h, left, top, screen.Width,
                    screen.Height);
        return 1;
    }
    int bad = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int px = x / scale, py = y / scale;
            if (px >= sx && px < sx + sw && py >= sy && py < sy + sh)
                continue;
            const uint32_t want = picture.At(px, py), got = screen.At(left + x, top + y);
            if (want != got && ++bad <= 5)
                std::printf("(%d,%d): picture %06X, screen %06X\n", left + x, top + y, want, got);
        }
    if (bad)
        std::printf("%d pixels differ\n", bad);
    return bad;
}

// Counts the picture's pixels that differ from the screen's rectangle shown
// at NUM/DEN by nearest neighbour; says where the first differ.
int ViewDifferences(const Shot& rect, const Shot& picture, long num, long den)
{
    int bad = 0;
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x) {
            const int rx = int(std::min<long>(x * den / num, rect.Width - 1));
            const int ry = int(std::min<long>(y * den / num, rect.Height - 1));
            const uint32_t want = rect.At(rx, ry), got = picture.At(x, y);
            if (want != got && ++bad <= 5)
                std::printf("picture (%d,%d) %06X, screen (%d,%d) %06X\n", x, y, got, rx, ry, want);
        }
    if (bad)
        std::printf("%d pixels differ\n", bad);
    return bad;
}

Window FindWindow(Display* d, const char* title)
{
    Window root = 0, parent = 0, found = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count))
        return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(d, children[i], &name) && name) {
            if (std::strcmp(name, title) == 0)
                found = children[i];
            XFree(name);
        }
    }
    if (children)
        XFree(children);
    return found;
}

// Without a window manager nobody else moves the focus, so it stays where
// this puts it.
int Focus(Display* d, const char* target)
{
    Window w = None;
    if (std::strcmp(target, "root") == 0)
        w = DefaultRootWindow(d);
    else if (std::strcmp(target, "none") != 0 && !(w = FindWindow(d, target)))
        return 1;
    XSetInputFocus(d, w, RevertToNone, CurrentTime);
    XSync(d, False);
    Window now = 0;
    int revert = 0;
    XGetInputFocus(d, &now, &revert);
    return now == w ? 0 : 1;
}

// Sends WM_DELETE_WINDOW to every top-level window with the title.
int CloseWindow(Display* d, const char* title)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count))
        return 1;
    const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    const Atom del = XInternAtom(d, "WM_DELETE_WINDOW", False);
    int sent = 0;
    for (unsigned i = 0; i < count; ++i) {
        char* name = nullptr;
        if (XFetchName(d, children[i], &name) && name) {
            if (std::strcmp(name, title) == 0) {
                XEvent e{};
                e.xclient.type = ClientMessage;
                e.xclient.window = children[i];
                e.xclient.message_type = protocols;
                e.xclient.format = 32;
                e.xclient.data.l[0] = long(del);
                e.xclient.data.l[1] = CurrentTime;
                XSendEvent(d, children[i], False, NoEventMask, &e);
                ++sent;
            }
            XFree(name);
        }
    }
    if (children)
        XFree(children);
    XSync(d, False);
    return sent ? 0 : 1;
}

// Columns of the shot that hold the colour, as ranges of offsets.
std::string LitColumns(const Shot& s, uint32_t colour)
{
    std::string out;
    int start = -1;
    for (int x = 0; x <= s.Width; ++x) {
        bool lit = false;
        for (int y = 0; x < s.Width && y < s.Height && !lit; ++y)
            lit = s.At(x, y) == colour;
        if (lit && start < 0)
            start = x;
        if (!lit && start >= 0) {
            out += (out.empty() ? "" : " ") + std::to_string(start);
            if (x - 1 > start)
                out += "-" + std::to_string(x - 1);
            start = -1;
        }
    }
    return out.empty() ? "none" : out;
}

int Usage()
{
    std::fprintf(stderr, "usage: xprobe get X Y... | expect X Y RRGGBB... | wait MS X Y RRGGBB... | waitnot MS X Y RRGGBB...\n"
                         "       | cols X Y W H RRGGBB | png FILE | same FILE [X Y W H] | within X Y FILE [X Y W H]\n"
                         "       | scaled S FILE | view X Y W H NUM DEN FILE | close TITLE\n"
                         "       | focus TITLE|none|root\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "xprobe: cannot open display\n");
        return 2;
    }
    const std::string cmd = argv[1];
    Shot s;
    int rc = 2;
    if (cmd == "get" && argc >= 4 && argc % 2 == 0) {
        rc = 0;
        for (int i = 2; i + 1 < argc && rc == 0; i += 2)
            if (Grab(d, s, std::atoi(argv[i]), std::atoi(argv[i + 1]), 1, 1))
                std::printf("%06X\n", s.At(0, 0));
            else
                rc = 1;
    } else if (cmd == "cols" && argc == 7) {
        const int w = std::atoi(argv[4]), h = std::atoi(argv[5]);
        if (w > 0 && h > 0 && Grab(d, s, std::atoi(argv[2]), std::atoi(argv[3]), w, h)) {
            std::printf("%s\n", LitColumns(s, uint32_t(std::strtoul(argv[6], nullptr, 16))).c_str());
            rc = 0;
        } else {
            rc = 1;
        }
    } else if (cmd == "expect" && argc >= 5 && (argc - 2) % 3 == 0) {
        rc = Mismatches(d, ParsePoints(argc, argv, 2), true) ? 1 : 0;
    } else if ((cmd == "wait" || cmd == "waitnot") && argc >= 6 && (argc - 3) % 3 == 0) {
        const bool negate = cmd == "waitnot";
        const auto points = ParsePoints(argc, argv, 3);
        const auto start = std::chrono::steady_clock::now();
        const auto limit = start + std::chrono::milliseconds(std::atoi(argv[2]));
        for (;;) {
            const bool done = Mismatches(d, points, false, negate) == 0;
            const auto now = std::chrono::steady_clock::now();
            if (done || now >= limit) {
                if (!done)
                    Mismatches(d, points, true, negate);
                rc = done ? 0 : 1;
                break;
            }
            // Each look costs the X server and this probe a round trip per
            // point, which on a loaded machine takes a processor from the
            // program waited on; so the looks grow further apart as the wait
            // goes on, one every fiftieth of the time waited so far, between
            // one millisecond and ten: a time measured by a wait is late by
            // at most about 2 %.
            const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(now - start);
            std::this_thread::sleep_for(std::clamp(waited / 50, std::chrono::milliseconds(1), std::chrono::milliseconds(10)));
        }
        const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("%s after %.1f ms\n", rc == 0 ? "matched" : "timed out", ms);
    } else if (cmd == "close" && argc == 3) {
        rc = CloseWindow(d, argv[2]);
    } else if (cmd == "focus" && argc == 3) {
        rc = Focus(d, argv[2]);
    } else if (cmd == "same" && (argc == 3 || argc == 7)) {
        Shot picture;
        if (!ReadPng(argv[2], picture)) {
            std::printf("cannot read %s\n", argv[2]);
            rc = 1;
        } else if (!Grab(d, s)) {
            rc = 1;
        } else if (argc == 7) {
            rc = Differences(s, picture, std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])) ? 1 : 0;
        } else {
            rc = Differences(s, picture, 0, 0, 0, 0) ? 1 : 0;
        }
    } else if (cmd == "within" && (argc == 5 || argc == 9)) {
        Shot picture;
        if (!ReadPng(argv[4], picture)) {
            std::printf("cannot read %s\n", argv[4]);
            rc = 1;
        } else {
            const bool skip = argc == 9;
            rc = Grab(d, s) && !ScaledDifferences(s, std::atoi(argv[2]), std::atoi(argv[3]), picture, 1,
                                                  skip ? std::atoi(argv[5]) : 0, skip ? std::atoi(argv[6]) : 0,
                                                  skip ? std::atoi(argv[7]) : 0, skip ? std::atoi(argv[8]) : 0)
                     ? 0
                     : 1;
        }
    } else if (cmd == "scaled" && argc == 4) {
        Shot picture;
        const int scale = std::atoi(argv[2]);
        if (scale < 1 || !ReadPng(argv[3], picture)) {
            std::printf("cannot read %s at scale %s\n", argv[3], argv[2]);
            rc = 1;
        } else if (Grab(d, s) && (s.Width != picture.Width * scale || s.Height != picture.Height * scale)) {
            std::printf("screen %dx%d, picture %dx%d at scale %d\n", s.Width, s.Height, picture.Width, picture.Height,
                        scale);
            rc = 1;
        } else {
            rc = s.Width > 0 && !ScaledDifferences(s, 0, 0, picture, scale, 0, 0, 0, 0) ? 0 : 1;
        }
    } else if (cmd == "view" && argc == 9) {
        Shot picture;
        const long num = std::atol(argv[6]), den = std::atol(argv[7]);
        if (num < 1 || den < 1 || !ReadPng(argv[8], picture)) {
            std::printf("cannot read %s at %s/%s\n", argv[8], argv[6], argv[7]);
            rc = 1;
        } else {
            rc = Grab(d, s, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5])) &&
                         !ViewDifferences(s, picture, num, den)
                     ? 0
                     : 1;
        }
    } else if (cmd == "png" && argc == 3) {
        rc = Grab(d, s) && WritePng(s, argv[2]) ? 0 : 1;
    } else {
        XCloseDisplay(d);
        return Usage();
    }
    XCloseDisplay(d);
    return rc;
}
