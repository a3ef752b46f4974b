// The real program, with its SDL backend, on SDL's offscreen video driver:
// it plays one whole game from start-up to closing by pushing real SDL key
// presses into the event loop, one per tick of a timer of its own on the
// game's timer queue. Enter starts the game; moves, turns and drops follow
// until the heap tops out; Enter twice deals a new game; Esc ends it and a
// second Esc closes the window. Exits 0 only when the game went through all
// of that, so that a leak checker run over it sees the whole program.
#include "TApplication.h"
#include "TBoard.h"
#include "TFormMain.h"
#include "TSdlBackend.h"
#include "TTimer.h"
#include <SDL.h>
#include <cstdio>
#include <cstdlib>

namespace {

void Press(SDL_Scancode scancode)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    SDL_PushEvent(&e);
}

// What the player does next, read from the game as the player reads the screen.
class Player {
public:
    void Step()
    {
        if (++steps_ > 5000) {
            std::fputs("the game did not end in 5000 key presses\n", stderr);
            FormMain->Close();
            return;
        }
        const TBoard& board = *FormMain->Board;
        const bool play = board.Timer->Enabled();
        switch (phase_) {
        case Phase::Start:
            Press(SDL_SCANCODE_RETURN);
            phase_ = Phase::Play;
            break;
        case Phase::Play:
            if (!play && board.Timer->Tag == gsOver) {
                std::printf("topped out after %d key presses\n", steps_);
                Press(SDL_SCANCODE_RETURN);
                phase_ = Phase::GameStart;
            } else if (play) {
                // Moves and turns, then a drop where the piece happens to be.
                static constexpr SDL_Scancode kMoves[] = {SDL_SCANCODE_LEFT, SDL_SCANCODE_UP,   SDL_SCANCODE_RIGHT,
                                                          SDL_SCANCODE_DOWN, SDL_SCANCODE_RIGHT, SDL_SCANCODE_SPACE};
                Press(kMoves[steps_ % std::size(kMoves)]);
            }
            break;
        case Phase::GameStart:
            if (!play && board.Timer->Tag == gsFresh) {
                Press(SDL_SCANCODE_RETURN);
                phase_ = Phase::NewGame;
            }
            break;
        case Phase::NewGame:
            if (play && board.Bricks.Count() == 0) {
                Press(SDL_SCANCODE_ESCAPE);
                phase_ = Phase::Escape;
            }
            break;
        case Phase::Escape:
            if (!play && board.Timer->Tag == gsEscape) {
                Press(SDL_SCANCODE_ESCAPE);
                phase_ = Phase::Closing;
            }
            break;
        case Phase::Closing:
            break;
        }
    }

    bool Finished() const { return phase_ == Phase::Closing; }

private:
    enum class Phase { Start, Play, GameStart, NewGame, Escape, Closing };
    Phase phase_ = Phase::Start;
    int steps_ = 0;
};

}  // namespace

int main()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Player player;
    {
        TSdlBackend backend;
        if (!backend.Ok()) {
            std::fprintf(stderr, "SDL could not start: %s\n", SDL_GetError());
            return 1;
        }
        Application.Initialize(backend, 0);
        Application.CreateForm(FormMain);
        TTimer keys;
        keys.SetInterval(5);
        keys.OnTimer = [&player](TObject*) { player.Step(); };
        if (!Application.Run())
            return 1;
    }
    if (!player.Finished()) {
        std::fputs("the window closed before the game was played through\n", stderr);
        return 1;
    }
    std::puts("played through and closed");
    return 0;
}
