#pragma once
#include "TBackend.h"
#include <cstdint>
#include <memory>

class TSdlPads;

union SDL_Event;

// The window system on Linux desktops (X11, Wayland) and elsewhere SDL runs.
class TSdlBackend : public TBackend {
public:
    TSdlBackend();
    ~TSdlBackend() override;
    bool Ok() const { return ok_; }

    TScreen PrimaryScreen() override;
    std::unique_ptr<TWindowHost> CreateWindow(TForm& form, int32_t scale) override;
    bool Run(TForm& form, TWindowHost& window) override;
    std::string LastError() const override;

private:
    // Waits for the next event for at most sleep milliseconds (or without
    // end, for kSleepUntilEvent): 1 with an event, 0 when the time is up, -1
    // when SDL can deliver no more events.
    int Wait(SDL_Event& event, int32_t sleep);
    void Dispatch(TForm& form, const SDL_Event& event);

    bool ok_ = false;
    // The gamepads, while the loop runs.
    std::unique_ptr<TSdlPads> pads_;
    // The last window made, by SDL's number, which outlives the window.
    uint32_t windowId_ = 0;
};
