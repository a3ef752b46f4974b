// Linked into a copy of the game for the end-to-end tests of gamepads: a
// gamepad made in software with SDL's virtual joysticks, driven by lines on
// standard input while the real game runs:
//   attach | detach                      plugs the pad in or pulls it out
//   press BUTTON | release BUTTON        a button by SDL's name (a, b, dpleft, back, ...)
//   tap BUTTON                           pressed, then let go
//   axis AXIS VALUE                      an axis by SDL's name (leftx, lefty) at VALUE
//   latency BUTTON X Y RRGGBB            presses the button and times it until the game has
//                                        read it and until the screen shows the colour at
//                                        (X, Y); answers "ok READ_MS SHOWN_MS", then lets go
// A pad is read only when the game pumps its events, and a press and release
// that both come between two reads would be lost on a loaded machine; so
// each change waits until the game's own reading of the pad shows it, which
// SDL keeps in the joystick that the game and this code share. A pad made in
// software has no device file for the game to sleep on, so each change wakes
// the game, as a real pad's report would. Each line is answered with "ok" or
// a complaint on stderr.
#include "TPadWait.h"
#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

namespace {

SDL_Joystick* pad = nullptr;

int DeviceIndexOf(SDL_JoystickID id)
{
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id)
            return i;
    return -1;
}

// Waits until the game's reading of the pad matches what was set.
bool Seen(const std::function<bool()>& matches)
{
    for (int i = 0; i < 5000; ++i) {
        if (matches())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

bool SetButton(SDL_GameControllerButton button, bool down)
{
    SDL_JoystickSetVirtualButton(pad, button, down);
    TPadWait::Wake();
    return Seen([=] { return (SDL_JoystickGetButton(pad, button) != 0) == down; });
}

// The time from a press to the game's reading of it and to the screen
// showing the colour at (x, y), in milliseconds.
std::string Latency(SDL_GameControllerButton button, int x, int y, uint32_t colour)
{
    static Display* display = XOpenDisplay(nullptr);
    if (!display)
        return "no display";
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    const Clock::time_point start = Clock::now();
    SDL_JoystickSetVirtualButton(pad, button, 1);
    TPadWait::Wake();
    double read = -1;
    for (;;) {
        if (read < 0 && SDL_JoystickGetButton(pad, button))
            read = ms(Clock::now() - start);
        XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
        const uint32_t pixel = image ? uint32_t(XGetPixel(image, 0, 0) & 0xFFFFFF) : 0;
        if (image)
            XDestroyImage(image);
        const double now = ms(Clock::now() - start);
        if (pixel == colour && read >= 0) {
            char out[64];
            std::snprintf(out, sizeof out, "ok %.2f %.2f", read, now);
            return SetButton(button, false) ? out : "not read";
        }
        if (now > 5000)
            return "not shown";
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

std::string Run(const std::string& line)
{
    std::istringstream in(line);
    std::string verb, name, colour;
    int value = 0, y = 0;
    in >> verb >> name >> value >> y >> colour;
    if (verb == "attach") {
        if (pad)
            return "attached already";
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Stakora test pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        if (index < 0 || !(pad = SDL_JoystickOpen(index)))
            return std::string("cannot attach: ") + SDL_GetError();
        TPadWait::Wake();
        return "ok";
    }
    if (!pad)
        return "no pad";
    if (verb == "detach") {
        const int index = DeviceIndexOf(SDL_JoystickInstanceID(pad));
        SDL_JoystickClose(pad);
        pad = nullptr;
        if (index < 0 || SDL_JoystickDetachVirtual(index) != 0)
            return std::string("cannot detach: ") + SDL_GetError();
        TPadWait::Wake();
        return "ok";
    }
    if (verb == "axis") {
        const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
        if (axis == SDL_CONTROLLER_AXIS_INVALID || SDL_JoystickSetVirtualAxis(pad, axis, int16_t(value)) != 0)
            return "no axis " + name;
        TPadWait::Wake();
        return Seen([=] { return SDL_JoystickGetAxis(pad, axis) == int16_t(value); }) ? "ok" : "not read";
    }
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID)
        return "no button " + name;
    if (verb == "press" || verb == "release")
        return SetButton(button, verb == "press") ? "ok" : "not read";
    if (verb == "latency")
        return Latency(button, value, y, uint32_t(std::stoul(colour.empty() ? "0" : colour, nullptr, 16)));
    if (verb == "tap")
        return SetButton(button, true) && SetButton(button, false) ? "ok" : "not read";
    return "unknown command: " + line;
}

// Starts with the program and reads until standard input ends; the game has
// taken SDL up long before the test sends its first line.
const bool started = [] {
    std::thread([] {
        std::string line;
        while (std::getline(std::cin, line)) {
            const std::string answer = Run(line);
            std::fprintf(stderr, "pad: %s: %s\n", line.c_str(), answer.c_str());
        }
    }).detach();
    return true;
}();

}  // namespace
