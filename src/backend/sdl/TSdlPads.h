#pragma once
#include "TInputDeviceWatch.h"
#include "TPadKeys.h"
#include <SDL_events.h>
#include <SDL_gamecontroller.h>
#include <map>
#include <memory>

class TForm;

// The gamepads SDL knows, through its game controller API and its database
// of makers' layouts, sent to the form as keys. SDL reads a pad only when
// the program asks it to, so while one is connected the event loop reads
// them every kPollMs milliseconds; with none it sleeps as before. SDL would
// also wake every three seconds to look for new pads; a watch on the
// devices wakes the game only when one comes.
class TSdlPads {
public:
    static constexpr int32_t kPollMs = 16;

    explicit TSdlPads(TForm& form);
    ~TSdlPads();
    TSdlPads(const TSdlPads&) = delete;
    TSdlPads& operator=(const TSdlPads&) = delete;

    // Whether SDL knows any joystick, a pad or not: the loop then reads
    // them at the pads' pace, as SDL's own wait would look every millisecond.
    bool Polled() const;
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
    // Made last and so ended first, as it calls into SDL.
    std::unique_ptr<TInputDeviceWatch> watch_;
};
