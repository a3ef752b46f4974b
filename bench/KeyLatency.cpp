// Measures how long a key press takes to show on the screen of an X server:
//   stakora_keylat PRESSES X Y KEY=RRGGBB [KEY=RRGGBB...]
// Each press sends the next KEY of the list (cycling) through XTEST, as
// xdotool does, and polls the pixel (X, Y) until it shows RRGGBB. Prints each
// latency in milliseconds, then the median, the minimum and the maximum.
// Exits 1 if a press is not seen within a second. The display is DISPLAY.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// XTEST is loaded when the program starts: its run-time library comes with
// xdotool, while its headers would need one more development package.
using FakeKeyEvent = int (*)(Display*, unsigned int, Bool, unsigned long);
using QueryExtension = Bool (*)(Display*, int*, int*, int*, int*);
FakeKeyEvent fakeKeyEvent = nullptr;

bool LoadXTest(Display* d)
{
    void* lib = dlopen("libXtst.so.6", RTLD_NOW);
    if (!lib)
        return false;
    auto query = reinterpret_cast<QueryExtension>(dlsym(lib, "XTestQueryExtension"));
    fakeKeyEvent = reinterpret_cast<FakeKeyEvent>(dlsym(lib, "XTestFakeKeyEvent"));
    int event, error, major, minor;
    return query && fakeKeyEvent && query(d, &event, &error, &major, &minor);
}

struct Step {
    KeyCode Code = 0;
    uint32_t Want = 0;
};

int ShiftOf(unsigned long mask)
{
    int s = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++s;
    }
    return s;
}

uint32_t PixelAt(Display* d, int x, int y)
{
    XImage* img = XGetImage(d, DefaultRootWindow(d), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!img)
        return 0xFFFFFFFFu;
    const unsigned long p = XGetPixel(img, 0, 0);
    const uint32_t r = uint32_t((p & img->red_mask) >> ShiftOf(img->red_mask)) & 0xFF;
    const uint32_t g = uint32_t((p & img->green_mask) >> ShiftOf(img->green_mask)) & 0xFF;
    const uint32_t b = uint32_t((p & img->blue_mask) >> ShiftOf(img->blue_mask)) & 0xFF;
    XDestroyImage(img);
    return (r << 16) | (g << 8) | b;
}

bool ParseStep(Display* d, const std::string& arg, Step& step)
{
    const auto eq = arg.find('=');
    if (eq == std::string::npos)
        return false;
    const KeySym sym = XStringToKeysym(arg.substr(0, eq).c_str());
    if (sym == NoSymbol)
        return false;
    step.Code = XKeysymToKeycode(d, sym);
    step.Want = uint32_t(std::strtoul(arg.c_str() + eq + 1, nullptr, 16));
    return step.Code != 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: stakora_keylat PRESSES X Y KEY=RRGGBB [KEY=RRGGBB...]\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d || !LoadXTest(d)) {
        std::fprintf(stderr, "stakora_keylat: no display with the XTEST extension\n");
        return 2;
    }
    const int presses = std::atoi(argv[1]);
    const int x = std::atoi(argv[2]);
    const int y = std::atoi(argv[3]);
    std::vector<Step> steps;
    for (int i = 4; i < argc; ++i) {
        Step s;
        if (!ParseStep(d, argv[i], s)) {
            std::fprintf(stderr, "stakora_keylat: bad step %s\n", argv[i]);
            return 2;
        }
        steps.push_back(s);
    }

    std::vector<double> ms;
    int rc = 0;
    for (int i = 0; i < presses; ++i) {
        const Step& s = steps[std::size_t(i) % steps.size()];
        // A pause between presses lets the game go back to sleep, so every
        // press finds it waiting for events as a player's would.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        const auto start = Clock::now();
        fakeKeyEvent(d, s.Code, True, CurrentTime);
        fakeKeyEvent(d, s.Code, False, CurrentTime);
        XFlush(d);
        const auto limit = start + std::chrono::seconds(1);
        bool seen = false;
        while (!(seen = PixelAt(d, x, y) == s.Want) && Clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        const double t = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (!seen) {
            std::fprintf(stderr, "stakora_keylat: press %d never showed %06X at (%d,%d)\n", i + 1, s.Want, x, y);
            rc = 1;
            break;
        }
        ms.push_back(t);
        std::printf("%.3f\n", t);
    }
    XCloseDisplay(d);
    if (ms.empty())
        return 1;
    std::sort(ms.begin(), ms.end());
    std::printf("median %.3f min %.3f max %.3f presses %zu\n", ms[ms.size() / 2], ms.front(), ms.back(), ms.size());
    return rc;
}
