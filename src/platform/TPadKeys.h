#pragma once
#include "PadMap.h"
#include "TTimer.h"
#include <cstdint>
#include <functional>
#include <map>

// Turns what gamepads report into the keys a keyboard player would have
// pressed, so that the game never learns a pad exists. Each window system
// feeds it the buttons and the left stick of every pad it knows, by a number
// of its own for each pad; any number of pads play the one game together.
// The held direction repeats on a timer of the game's own, which runs only
// while a direction is held.
class TPadKeys {
public:
    using TSend = std::function<void(uint16_t key, bool repeat)>;

    explicit TPadKeys(TSend send);

    void Button(int32_t pad, TPadButton button, bool down);
    // The left stick's position, down and right positive (see PadMap.h).
    void Stick(int32_t pad, int32_t x, int32_t y);
    // The pad is gone: whatever it held is let go without a key, and its
    // repeat stops.
    void Unplug(int32_t pad);
    // Every key the game receives passes here, the keyboard's too, so that
    // the shoulders step on from the tile set the player chose last.
    void NoteKey(uint16_t key);
    // Whether a timer of its own is running: a direction repeats or Back is
    // being held.
    bool Waiting() const { return repeat_.Enabled() || back_.Enabled(); }

private:
    enum TDirection : uint8_t { dLeft, dRight, dDown, dUp, dCount };
    // A direction is held while the D-pad or the stick holds it.
    enum TSource : uint8_t { sDpad = 1, sStick = 2 };

    struct TPad {
        bool Down[pbCount] = {};
        uint8_t Sources[dCount] = {};
        // Back has been held long enough to send Esc, so letting it go sends nothing.
        bool BackSpent = false;
    };

    void Hold(int32_t pad, TDirection direction, TSource source, bool on);
    void Repeat();
    void BackHeld();

    TSend send_;
    std::map<int32_t, TPad> pads_;
    TTimer repeat_;
    int32_t repeatPad_ = 0;
    uint16_t repeatKey_ = 0;
    TTimer back_;
    int32_t backPad_ = 0;
    // The tile set in use, 0 to 2, as the digit keys last chose it.
    int32_t tileSet_ = 0;
};
