#pragma once
#include "BoardInvariants.h"
#include "GameEvent.h"
#include "GameStats.h"
#include "TScreen.h"
#include "TTimer.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ScopedMainWindow;
class TBoard;
class TFormMain;

// The main window as the program makes it, at 1024 x 768 but with no window
// system, fed one event at a time and checked after each. Ticks come through
// the real timer queue on a clock that the harness steps to the next
// deadline, so a stopped timer delivers none. When Esc or Q closes the
// window a new one takes its place, as if the player had started the
// program again.
class GameHarness {
public:
    // Every piece of every window is dealt from kinds. The board paints on
    // every repaint request when paintEvery is 1; otherwise it is hidden and
    // painted after every paintEvery-th event only (never when 0), which
    // keeps long runs about the rules fast.
    // The window lies on a screen of the given size.
    explicit GameHarness(std::function<uint8_t()> kinds, int paintEvery = 1, TScreen screen = {1024, 768});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Starts over as if the program had been started again, but keeps the
    // window and its board when the window is still open and only puts the
    // board back as a new one would be: much quicker than decoding the
    // window's pictures and allocating its bitmaps again.
    void Restart();

    // Applies the event and returns the rules the board breaks afterwards.
    std::vector<std::string> Apply(const GameEvent& e);
    // Checks the board as it stands, for a test that has changed it by hand.
    std::vector<std::string> Check() { return invariants_.Check(Board()); }

    TFormMain& Form() const;
    TBoard& Board() const;
    const GameStats& Stats() const { return stats_; }

private:
    void Open();
    void Count(bool wasRunning, int32_t lines, const void* current);

    std::function<uint8_t()> kinds_;
    int paintEvery_;
    TScreen screen_;
    TClock::time_point now_;
    std::unique_ptr<ScopedMainWindow> window_;
    BoardInvariants invariants_;
    GameStats stats_;
};
