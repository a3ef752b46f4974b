#pragma once
#include "TPadKeys.h"
#include <functional>
#include <map>

struct EmscriptenGamepadEvent;
class TForm;

// The browser's gamepads, through its Gamepad API and the standard layout it
// gives every pad it knows. A page is told only of pads coming and going, so
// while one is connected and the page is in sight the pads are read as often
// as a screen shows frames; with none, or hidden, nothing runs. They are read
// on a timer and not in animation frames: asking for a frame makes the
// browser compose one, and the page then cost several times as much.
class TWebPads {
public:
    // pass runs the pads' keys as one pass of the backend's loop.
    using TPass = std::function<void(const std::function<void()>& deliver)>;

    TWebPads(TForm& form, TPass pass);
    void SetVisible(bool visible);

private:
    struct TState {
        bool Buttons[pbCount] = {};
        bool HasStick = false;
        int32_t X = 0;
        int32_t Y = 0;
        bool operator==(const TState&) const = default;
    };
    // What a pad showed at the last read, and what the game has been given.
    struct TSeen {
        TState Read;
        TState Given;
    };

    static int OnConnection(int type, const EmscriptenGamepadEvent* e, void* self);
    static void OnTick(void* self);
    // Reads every pad, and tells whether any shows what the game was not given.
    bool Sample();
    void Deliver();
    void Schedule();

    TPass pass_;
    TPadKeys keys_;
    std::map<long, TSeen> seen_;
    bool visible_ = true;
    static constexpr double kReadEveryMs = 1000.0 / 60;
    long tick_ = 0;
};
