#include "TApplication.h"
#include "TBackend.h"
#include "TBoard.h"
#include "TCommandLine.h"
#include "TFormMain.h"
#include "TKeeper.h"
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

void Warn(const std::string& line)
{
    std::fputs(("stakora: " + line + "\n").c_str(), stderr);
    std::fflush(stderr);
}

// --scores and --forget-scores: the table, on standard output.
int ScoresTask(TOptions::TTask task, TStore* store, TKeeper& keeper)
{
    std::string out;
    bool ok = true;
    if (task == TOptions::ListScores) {
        keeper.Load();
        out = keeper.Scores().Listing();
    } else {
        ok = keeper.Forget([&](const TScoreTable& table) {
            const size_t n = table.Entries.size();
            out = n == 0 ? "No games are kept; there is nothing to forget.\n"
                         : "Forgetting " + std::to_string(n) + (n == 1 ? " game" : " games") + " kept in " +
                               store->Where(TKeeper::kScores) + ":\n" + table.Listing();
            // Said before the table is emptied, so the player's terminal
            // holds what went even if the writing fails.
            ShowText(out, "");
            out.clear();
        });
    }
    if (!ShowText(out, "")) {
        Warn("cannot write to standard output");
        return 1;
    }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    // The command line is read before the window system starts, so that no
    // window opens for --help, --version or a mistake.
    const TCommandLine commandLine(argc > 1 ? std::vector<std::string>(argv + 1, argv + argc)
                                            : std::vector<std::string>());
    if (!commandLine.StartGame()) {
        if (!ShowText(commandLine.Output(), commandLine.Error())) {
            std::fputs("stakora: cannot write to standard output\n", stderr);
            return 1;
        }
        return commandLine.ExitStatus();
    }
    const TOptions& options = commandLine.Options();
    std::string storeError;
    const auto store = CreateStore(storeError);
    TKeeper keeper(store.get(), Warn);
    if (options.Task != TOptions::Play) {
        if (!store) {
            Warn(storeError.empty() ? "there is nowhere to keep scores" : storeError);
            return 1;
        }
        return ScoresTask(options.Task, store.get(), keeper);
    }
    // Without a store the game plays and remembers nothing, which it says
    // where that is not the way of the platform.
    if (!store && !storeError.empty())
        Warn(storeError);
    keeper.Load();
    const auto backend = CreateBackend();
    if (!backend)
        return 1;
    // A scale that leaves too little room is refused with its own message.
    Application.MinimumScreen = TFormMain::MinimumScreen;
    Application.MinimumFrames = TFormMain::MinimumFrames;
    Application.MinimumTitle = TFormMain::MinimumTitle;
    // The window the player last left the game in, unless the command line
    // asks for one; a damaged line is as none.
    std::optional<TWindowMode> kept;
    if (const auto text = keeper.Settings().GetText(Setting::Window))
        kept = TWindowMode::FromString(*text);
    std::optional<TScreen> window;
    if (options.Window)
        window = TScreen{options.WindowWidth, options.WindowHeight};
    else if (kept && kept->Windowed)
        window = TScreen{kept->Bounds.Width(), kept->Bounds.Height()};
    if (!Application.Initialize(*backend, options.Scale, window))
        return 2;
    Application.CreateForm(FormMain);
    if (kept && !options.Window)
        FormMain->WindowBounds = kept->Bounds;
    // The board exists now and deals its first pieces when the window shows.
    if (options.Seed)
        FormMain->Board->Seed(*options.Seed);
    FormMain->UseKeeper(&keeper);
    const bool played = Application.Run();
    // A player who never leaves full screen keeps no window.
    const TWindowMode& left = Application.LeftMode();
    if (left.Windowed || kept)
        keeper.KeepText(Setting::Window, left.ToString());
    return played ? 0 : 1;
}
