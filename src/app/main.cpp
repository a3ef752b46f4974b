#include "TApplication.h"
#include "TBackend.h"
#include "TBoard.h"
#include "TCommandLine.h"
#include "TFormMain.h"
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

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
    const auto backend = CreateBackend();
    if (!backend)
        return 1;
    // A scale that leaves too little room is refused with its own message.
    Application.MinimumScreen = TFormMain::MinimumScreen;
    std::optional<TScreen> window;
    if (options.Window)
        window = TScreen{options.WindowWidth, options.WindowHeight};
    if (!Application.Initialize(*backend, options.Scale, window))
        return 2;
    Application.CreateForm(FormMain);
    // The board exists now and deals its first pieces when the window shows.
    if (options.Seed)
        FormMain->Board->Seed(*options.Seed);
    return Application.Run() ? 0 : 1;
}
