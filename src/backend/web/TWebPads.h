#pragma once
#include "TPadKeys.h"
#include <functional>
#include <map>

struct EmscriptenGamepadEvent;
class TForm;

// The browser's gamepads, through its Gamepad API and the standard layout it
// gives every pad it knows. A page is told only of pads coming and going, so
// while one is connected and the page is in sight the pads are read once an
// animation frame; with none, or hidden, nothing runs.
class TWebPads {
public:
    // pass runs the pads' keys as one pass of the backend's loop.
    using TPass = std::function<void(const std::function<void()>& deliver)>;

    TWebPads(TForm& form, TPass pass);
    void SetVisible(bool visible);

private:
    struct TSeen {
        bool Buttons[pbCount] = {};
    };

    static int OnConnection(int type, const EmscriptenGamepadEvent* e, void* self);
    static int OnFrame(double time, void* self);
    void Read();
    void Schedule();

    TPass pass_;
    TPadKeys keys_;
    std::map<long, TSeen> seen_;
    bool visible_ = true;
    long frame_ = 0;
};
