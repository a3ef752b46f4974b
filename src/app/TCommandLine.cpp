/*
 * Turns the argument list into settings for a game, a text to print, or an error line with exit
 * status 2. The constructor walks the arguments from left to right and stops at the first mistake,
 * or at a request for help or the version. ReadValue and ReadSize record their own error through
 * Fail, so after a false result the constructor just returns.
 */
#include "TCommandLine.h"
#include <limits>

namespace {

constexpr char kTryHelp[] = " (stakora --help lists the options)";

}  // namespace

// The list must not include the program's own name, since the first entry is already read as an
// option. Order matters: "--help --bogus" prints the help, while "--bogus --help" fails.
TCommandLine::TCommandLine(const std::vector<std::string>& args)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // "--name=value" and "--name value" mean the same.
        const size_t eq = arg.find('=');
        // Without "=" eq is npos and substr keeps the whole argument. "--scale=2" gives "--scale";
        // an argument without the two dashes is never split.
        const std::string name = arg.compare(0, 2, "--") == 0 ? arg.substr(0, eq) : arg;
        // Also true for "--scale=", whose empty value ReadDigits then refuses.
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
            // Play means that neither task was asked for yet, so repeating the same option is
            // accepted and only mixing the two fails.
            if (options_.Task != TOptions::Play && options_.Task != task) {
                Fail("--scores and --forget-scores cannot go together");
                return;
            }
            options_.Task = task;
            continue;
        }
        // The window's size is optional, so it comes only after "=".
        if (name == "--window") {
            // In "--window 800x600" the size is a separate argument and ends up refused as
            // unexpected.
            options_.Window = true;
            if (inlineValue && !ReadSize(name, arg.substr(eq + 1)))
                return;
            continue;
        }
        if (name == "--scale" || name == "--seed") {
            std::string text;
            if (inlineValue) {
                text = arg.substr(eq + 1);
            } else if (i + 1 < args.size()) {
                // Moves i past the value so that the loop does not read it again as an option.
                // Whatever follows is taken, so "--seed --scores" fails as a bad number.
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
                // The limit keeps the cast below from wrapping: 4294967295 is accepted, 4294967296
                // is refused.
                if (!ReadValue(name, text, std::numeric_limits<uint32_t>::max(), value))
                    return;
                options_.Seed = uint32_t(value);
            }
            continue;
        }
        // A lone "-" counts as an argument, not an option.
        if (arg.size() > 1 && arg[0] == '-')
            Fail("unknown option '" + arg + "'");
        else
            Fail("unexpected argument '" + arg + "'");
        return;
    }
}

bool TCommandLine::ReadDigits(const std::string& text, uint64_t& value)
{
    // Digits only: no sign, no spaces, no hexadecimal, nothing after.
    value = 0;
    // Twelve digits reach at most 999999999999, so the sum below cannot overflow 64 bits. Leading
    // zeros count towards the twelve.
    if (text.empty() || text.size() > 12)
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + uint64_t(c - '0');
    }
    return true;
}

bool TCommandLine::ReadValue(const std::string& name, const std::string& text, uint64_t max, uint64_t& value)
{
    // ReadDigits may have changed value even when this fails, so callers use it only after true.
    if (ReadDigits(text, value) && value <= max)
        return true;
    return Fail(name + " takes a whole number from 0 to " + std::to_string(max) + ", not '" + text + "'");
}

bool TCommandLine::ReadSize(const std::string& name, const std::string& text)
{
    const size_t x = text.find('x');
    uint64_t width = 0;
    uint64_t height = 0;
    const std::string wrong = name + " takes a size such as 1024x768, each side from 1 to " +
                              std::to_string(kMaxWindowSide) + ", not '" + text + "'";
    // The npos test has to come first: with no "x", x + 1 wraps to 0 and "800" would pass as 800
    // by 800. A second "x", as in "1x2x3", stays in the height and fails as a non-digit.
    if (x == std::string::npos || !ReadDigits(text.substr(0, x), width) || !ReadDigits(text.substr(x + 1), height) ||
        width < 1 || height < 1 || width > kMaxWindowSide || height > kMaxWindowSide)
        return Fail(wrong);
    // Stored only once both sides have passed, so a refused size never leaves half of itself
    // behind.
    options_.WindowWidth = int32_t(width);
    options_.WindowHeight = int32_t(height);
    return true;
}

// Returns false in every case, so a reader can record the error and refuse in one return
// statement.
bool TCommandLine::Fail(const std::string& line)
{
    startGame_ = false;
    exitStatus_ = 2;
    error_ = "stakora: " + line + kTryHelp + "\n";
    return false;
}

std::string TCommandLine::Usage()
{
    // The largest scale comes from the constant that the parser checks against, so the help and
    // the check agree.
    return "Usage: stakora [OPTION]...\n"
           "A falling-block puzzle game over the whole primary screen.\n"
           "F11 or Alt+Enter switches between full screen and a window.\n"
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
           "  --window[=WxH]  play in a window instead of full screen, of W x H\n"
           "              pixels inside its frame; without a size, one that\n"
           "              holds 1024 x 768 pixels at the default scale\n"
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

// The two literals join at compile time, so STAKORA_VERSION must be a string literal. The line
// break is left to the caller.
std::string TCommandLine::Version() { return "stakora " STAKORA_VERSION; }
