#pragma once
#include <cstdint>
#include <optional>

// What the command line asks of a run of the game.
struct TOptions {
    // Each logical pixel is shown as a Scale x Scale block; 0 lets the
    // screen's size choose.
    int32_t Scale = 0;
    // Deals the pieces from this seed instead of the clock, so that a run
    // can be repeated piece for piece.
    std::optional<uint32_t> Seed;
    // Instead of playing: print the best games, or forget them.
    enum TTask { Play, ListScores, ForgetScores } Task = Play;
    // Plays in an ordinary window instead of full screen.
    bool Window = false;
    // The window's inner size in the screen's pixels; 0 x 0 lets the screen
    // choose.
    int32_t WindowWidth = 0;
    int32_t WindowHeight = 0;
};
