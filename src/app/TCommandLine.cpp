#include "TCommandLine.h"
#include <limits>

namespace {

constexpr char kTryHelp[] = " (stakora --help lists the options)";

}  // namespace

TCommandLine::TCommandLine(const std::vector<std::string>& args)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // "--name=value" and "--name value" mean the same.
        const size_t eq = arg.find('=');
        const std::string name = arg.compare(0, 2, "--") == 0 ? arg.substr(0, eq) : arg;
        const bool inlineValue = name.size() != arg.size();
        if (name == "--help" || name == "--version") {
            if (inlineValue) {
                Fail(name + " takes no value");
                return;
            }
            startGame_ = false;
            output_ = name == "--help" ? Usage() : Version() + "\n";
            return;
        }
        if (name == "--scores" || name == "--forget-scores") {
            if (inlineValue) {
                Fail(name + " takes no value");
                return;
            }
            const auto task = name == "--scores" ? TOptions::ListScores : TOptions::ForgetScores;
            if (options_.Task != TOptions::Play && options_.Task != task) {
                Fail("--scores and --forget-scores cannot go together");
                return;
            }
            options_.Task = task;
            continue;
        }
        if (name == "--scale" || name == "--seed") {
            std::string text;
            if (inlineValue) {
                text = arg.substr(eq + 1);
            } else if (i + 1 < args.size()) {
                text = args[++i];
            } else {
                Fail(name + " needs a value");
                return;
            }
            uint64_t value = 0;
            if (name == "--scale") {
                if (!ReadValue(name, text, kMaxScale, value))
                    return;
                options_.Scale = int32_t(value);
            } else {
                if (!ReadValue(name, text, std::numeric_limits<uint32_t>::max(), value))
                    return;
                options_.Seed = uint32_t(value);
            }
            continue;
        }
        if (arg.size() > 1 && arg[0] == '-')
            Fail("unknown option '" + arg + "'");
        else
            Fail("unexpected argument '" + arg + "'");
        return;
    }
}

bool TCommandLine::ReadValue(const std::string& name, const std::string& text, uint64_t max, uint64_t& value)
{
    // Digits only: no sign, no spaces, no hexadecimal, nothing after.
    bool ok = !text.empty() && text.size() <= 12;
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            ok = false;
            break;
        }
        value = value * 10 + uint64_t(c - '0');
    }
    if (ok && value <= max)
        return true;
    return Fail(name + " takes a whole number from 0 to " + std::to_string(max) + ", not '" + text + "'");
}

bool TCommandLine::Fail(const std::string& line)
{
    startGame_ = false;
    exitStatus_ = 2;
    error_ = "stakora: " + line + kTryHelp + "\n";
    return false;
}

std::string TCommandLine::Usage()
{
    return "Usage: stakora [OPTION]...\n"
           "A falling-block puzzle game over the whole primary screen.\n"
           "\n"
           "  --scale N   show each pixel as an N x N block, N from 1 to " +
           std::to_string(kMaxScale) +
           ";\n"
           "              0 (the default) takes the largest N that leaves\n"
           "              1024 x 768 pixels of room, and at least 1\n"
           "  --seed N    deal the pieces from the seed N (0 to 4294967295)\n"
           "              instead of the clock, to play the same pieces again\n"
           "  --scores    print the ten best games kept, one a line, and exit\n"
           "  --forget-scores\n"
           "              empty the table of best games, after printing what it\n"
           "              held, and exit\n"
           "  --help      print this help and exit\n"
           "  --version   print the version and exit\n"
           "\n"
           "Exit status: 0 when the player quits, 1 when the game cannot run\n"
           "(no display, no window), 2 for a wrong command line or a scale\n"
           "that leaves too little room.\n"
           "\n"
           "The ten best games and the tile set last chosen are kept in\n"
           "$XDG_DATA_HOME/stakora (by default ~/.local/share/stakora) on Linux\n"
           "and in %APPDATA%\\Stakora on Windows.\n";
}

std::string TCommandLine::Version() { return "stakora " STAKORA_VERSION; }
