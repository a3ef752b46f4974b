#pragma once
#include "TInputDeviceWatch.h"
#include "TPadKeys.h"
#include "TPadWait.h"
#include <SDL_events.h>
#include <SDL_gamecontroller.h>
#include <map>
#include <memory>

class TForm;

// The gamepads SDL knows, through its game controller API and its database
// of makers' layouts, sent to the form as keys. SDL reads a pad only when
// the program asks it to, so while one is connected the event loop sleeps
// in Wait, on the pads' device files as well as the window system, and has
// SDL read the pads only when one of them reports; with none it sleeps as
// before. SDL would also wake every three seconds to look for new pads; a
// watch on the devices wakes the game only when one comes. A pad made in
// software (SDL's virtual joysticks) has no device: whatever changes it
// calls TPadWait::Wake.
class TSdlPads {
public:
    explicit TSdlPads(TForm& form);
    ~TSdlPads();
    TSdlPads(const TSdlPads&) = delete;
    TSdlPads& operator=(const TSdlPads&) = delete;

    // Whether SDL knows any joystick, a pad or not: the loop then sleeps in
    // Wait, as SDL's own wait would look every millisecond.
    bool Connected() const;
    // Sleeps until displayFd (-1 for none) can be read, a pad reports, or ms
    // milliseconds pass (-1: no end), and reads the pads if one reported.
    void Wait(int displayFd, int32_t ms);
    // Reads the pads and looks for new ones.
    void Update();
    // Takes the pad's own events and leaves every other.
    void Handle(const SDL_Event& event);

private:
    void Open(int32_t deviceIndex);
    void Close(SDL_JoystickID id);

    TForm& form_;
    TPadKeys keys_;
    bool ok_ = false;
    uint32_t wake_ = 0;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    TPadWait wait_;
    // Made last and so ended first, as it calls into SDL.
    std::unique_ptr<TInputDeviceWatch> watch_;
};
