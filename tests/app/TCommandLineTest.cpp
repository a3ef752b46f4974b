/*
 * Checks how a list of command-line arguments becomes a run or an answer: whether to start, the
 * exit status, the text for each output stream and the options. A parameterised table covers
 * scale, seed and mistakes, while the help, score and window tests loop over lists of their own.
 * Each case builds a fresh TCommandLine, so none depends on another. The version test takes its
 * expected value from the build's cache.
 */
#include "TCommandLine.h"
#include <gtest/gtest.h>
#include <fstream>
#include <string>
#include <optional>
#include <ostream>

namespace {

// One row of the table, filled by position, so the order of the fields matters. Scale and Seed are
// compared only in rows that start a run; in the others they are mere fillers.
struct TCase {
    std::vector<std::string> Args;
    bool StartGame;
    int ExitStatus;
    int32_t Scale;
    // Empty means that no seed was given, which differs from the seed 0 that "--seed=0" gives.
    std::optional<uint32_t> Seed;
    // The whole line on stderr, or empty for none.
    std::string Error;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the row when a test
// fails. The quotes keep an empty argument visible, as in: stakora ''.
void PrintTo(const TCase& c, std::ostream* os)
{
    *os << "stakora";
    for (const auto& a : c.Args)
        *os << " '" << a << "'";
}

// The tail of every expected error, with its line end. Being a std::string, it also lets the table
// join literals to it with +.
const std::string kTry = " (stakora --help lists the options)\n";

// Rows run under the prefixed suite name Table/CommandLineTest, so the plain tests below can use
// the name CommandLineTest without a clash.
class CommandLineTest : public testing::TestWithParam<TCase> {};

TEST_P(CommandLineTest, GivesTheExpectedRunOrAnswer)
{
    const TCase& c = GetParam();
    const TCommandLine line(c.Args);
    EXPECT_EQ(line.StartGame(), c.StartGame);
    EXPECT_EQ(line.ExitStatus(), c.ExitStatus);
    EXPECT_EQ(line.Error(), c.Error);
    // A refused line or an answer has no options worth comparing. A run must also leave standard
    // output empty.
    if (c.StartGame) {
        EXPECT_EQ(line.Output(), "");
        EXPECT_EQ(line.Options().Scale, c.Scale);
        EXPECT_EQ(line.Options().Seed, c.Seed);
    }
}

// The rows sit on both sides of each limit: scale 100 passes and 101 fails, seed 4294967295 fits
// in 32 bits and 4294967296 does not. A repeated option takes its last value, so "--scale 2
// --scale 1" gives 1, and leading zeros are harmless, so "007" gives 7. The word after --scale is
// its value even when it begins with a dash, so "-1" is reported as a bad number and not as an
// unknown option.
INSTANTIATE_TEST_SUITE_P(Table, CommandLineTest, testing::Values(
    // Runs of the game.
    TCase{{}, true, 0, 0, std::nullopt, ""},
    TCase{{"--scale", "2"}, true, 0, 2, std::nullopt, ""},
    TCase{{"--scale=3"}, true, 0, 3, std::nullopt, ""},
    TCase{{"--scale", "0"}, true, 0, 0, std::nullopt, ""},
    TCase{{"--scale", "100"}, true, 0, 100, std::nullopt, ""},
    TCase{{"--scale", "007"}, true, 0, 7, std::nullopt, ""},
    TCase{{"--seed", "42"}, true, 0, 0, 42u, ""},
    TCase{{"--seed=0"}, true, 0, 0, 0u, ""},
    TCase{{"--seed", "4294967295"}, true, 0, 0, 4294967295u, ""},
    TCase{{"--seed", "5", "--scale", "2"}, true, 0, 2, 5u, ""},
    TCase{{"--scale", "2", "--scale", "1"}, true, 0, 1, std::nullopt, ""},
    // Wrong command lines: one line on stderr, status 2.
    TCase{{"--bogus"}, false, 2, 0, std::nullopt, "stakora: unknown option '--bogus'" + kTry},
    TCase{{"-x"}, false, 2, 0, std::nullopt, "stakora: unknown option '-x'" + kTry},
    TCase{{"play"}, false, 2, 0, std::nullopt, "stakora: unexpected argument 'play'" + kTry},
    TCase{{""}, false, 2, 0, std::nullopt, "stakora: unexpected argument ''" + kTry},
    TCase{{"--scale"}, false, 2, 0, std::nullopt, "stakora: --scale needs a value" + kTry},
    TCase{{"--seed"}, false, 2, 0, std::nullopt, "stakora: --seed needs a value" + kTry},
    TCase{{"--scale", "-1"}, false, 2, 0, std::nullopt,
          "stakora: --scale takes a whole number from 0 to 100, not '-1'" + kTry},
    TCase{{"--scale", "101"}, false, 2, 0, std::nullopt,
          "stakora: --scale takes a whole number from 0 to 100, not '101'" + kTry},
    TCase{{"--scale", "2x"}, false, 2, 0, std::nullopt,
          "stakora: --scale takes a whole number from 0 to 100, not '2x'" + kTry},
    TCase{{"--scale", "+2"}, false, 2, 0, std::nullopt,
          "stakora: --scale takes a whole number from 0 to 100, not '+2'" + kTry},
    TCase{{"--scale="}, false, 2, 0, std::nullopt,
          "stakora: --scale takes a whole number from 0 to 100, not ''" + kTry},
    TCase{{"--scale", "99999999999999999999"}, false, 2, 0, std::nullopt,
          "stakora: --scale takes a whole number from 0 to 100, not '99999999999999999999'" + kTry},
    TCase{{"--seed", "4294967296"}, false, 2, 0, std::nullopt,
          "stakora: --seed takes a whole number from 0 to 4294967295, not '4294967296'" + kTry},
    TCase{{"--seed", "0x10"}, false, 2, 0, std::nullopt,
          "stakora: --seed takes a whole number from 0 to 4294967295, not '0x10'" + kTry},
    TCase{{"--version=1"}, false, 2, 0, std::nullopt, "stakora: --version takes no value" + kTry},
    TCase{{"--scores=all"}, false, 2, 0, std::nullopt, "stakora: --scores takes no value" + kTry},
    TCase{{"--forget-scores=1"}, false, 2, 0, std::nullopt, "stakora: --forget-scores takes no value" + kTry},
    TCase{{"--scores", "--forget-scores"}, false, 2, 0, std::nullopt,
          "stakora: --scores and --forget-scores cannot go together" + kTry},
    // A mistake before --help is still a mistake.
    TCase{{"--bogus", "--help"}, false, 2, 0, std::nullopt, "stakora: unknown option '--bogus'" + kTry}));

TEST(CommandLineTest, HelpPrintsTheUsageAndEndsWell)
{
    // Help wins over a valid option before it and over a mistake after it; the last row of the
    // table holds the opposite order, where the mistake comes first and wins. Only the first list
    // names its type, and the others take it from there.
    for (const auto& args : {std::vector<std::string>{"--help"}, {"--scale", "2", "--help"}, {"--help", "--bogus"}}) {
        const TCommandLine line(args);
        EXPECT_FALSE(line.StartGame());
        EXPECT_EQ(line.ExitStatus(), 0);
        EXPECT_EQ(line.Error(), "");
        EXPECT_EQ(line.Output(), TCommandLine::Usage());
    }
    // Every option is listed.
    for (const char* option : {"--scale N", "--seed N", "--window[=WxH]", "--scores", "--forget-scores", "--help", "--version"})
        EXPECT_NE(TCommandLine::Usage().find(option), std::string::npos) << option;
}

// StartGame is true for the score tasks as well: it says that the program goes on, and Task says
// with what. Repeating one score option is harmless, while the table above checks that the two
// together are refused.
TEST(CommandLineTest, TheScoreOptionsAskForTheirTaskInsteadOfAGame)
{
    const struct {
        std::vector<std::string> args;
        TOptions::TTask task;
    } cases[] = {
        {{}, TOptions::Play},
        {{"--scores"}, TOptions::ListScores},
        {{"--scores", "--scores"}, TOptions::ListScores},
        {{"--forget-scores"}, TOptions::ForgetScores},
        {{"--scale", "2", "--forget-scores"}, TOptions::ForgetScores},
    };
    for (const auto& c : cases) {
        const TCommandLine line(c.args);
        EXPECT_TRUE(line.StartGame());
        EXPECT_EQ(line.Error(), "");
        EXPECT_EQ(line.Options().Task, c.task) << testing::PrintToString(c.args);
    }
}

// The error is kept without the common tail, which the loop adds. A width and height of 0 stand
// for no size given.
struct WindowCase {
    std::vector<std::string> args;
    bool start;
    bool window;
    int32_t width, height;
    std::string error;
};

// A bare --window after a sized one keeps the size, so "--window=800x600 --window" still gives 800
// by 600. Both sides must be present, lie within 1 to 65535 and be joined by a small x.
TEST(CommandLineTest, WindowTakesAnOptionalSize)
{
    // The middle of the message up to the opening quote; each row adds the refused text and the
    // closing quote.
    const std::string sides = " takes a size such as 1024x768, each side from 1 to 65535, not '";
    const WindowCase cases[] = {
        {{}, true, false, 0, 0, ""},
        {{"--window"}, true, true, 0, 0, ""},
        {{"--window=800x600"}, true, true, 800, 600, ""},
        {{"--window=1x65535"}, true, true, 1, 65535, ""},
        {{"--seed", "3", "--window=640x480", "--scale=2"}, true, true, 640, 480, ""},
        {{"--window=800x600", "--window"}, true, true, 800, 600, ""},
        // The size comes only after "=": a word after --window is an argument.
        {{"--window", "800x600"}, false, false, 0, 0, "stakora: unexpected argument '800x600'"},
        {{"--window="}, false, true, 0, 0, "stakora: --window" + sides + "'"},
        {{"--window=800"}, false, true, 0, 0, "stakora: --window" + sides + "800'"},
        {{"--window=800x"}, false, true, 0, 0, "stakora: --window" + sides + "800x'"},
        {{"--window=x600"}, false, true, 0, 0, "stakora: --window" + sides + "x600'"},
        {{"--window=0x600"}, false, true, 0, 0, "stakora: --window" + sides + "0x600'"},
        {{"--window=800x65536"}, false, true, 0, 0, "stakora: --window" + sides + "800x65536'"},
        {{"--window=800X600"}, false, true, 0, 0, "stakora: --window" + sides + "800X600'"},
        {{"--window=-800x600"}, false, true, 0, 0, "stakora: --window" + sides + "-800x600'"},
        {{"--window=800x600x2"}, false, true, 0, 0, "stakora: --window" + sides + "800x600x2'"},
        {{"--window=99999999999999999999x1"}, false, true, 0, 0,
         "stakora: --window" + sides + "99999999999999999999x1'"},
    };
    for (const WindowCase& c : cases) {
        std::string shown;
        for (const std::string& a : c.args)
            shown += a + " ";
        // All rows share the same checks, so the trace tells which arguments a failure belongs to.
        SCOPED_TRACE(shown);
        const TCommandLine line(c.args);
        EXPECT_EQ(line.StartGame(), c.start);
        // A row without an error expects an empty string, not the tail alone.
        EXPECT_EQ(line.Error(), c.error.empty() ? "" : c.error + kTry);
        EXPECT_EQ(line.ExitStatus(), c.start ? 0 : 2);
        // The window and size columns of a refused row are never compared, so their values there
        // prove nothing.
        if (!c.start)
            continue;
        EXPECT_EQ(line.Options().Window, c.window);
        EXPECT_EQ(line.Options().WindowWidth, c.width);
        EXPECT_EQ(line.Options().WindowHeight, c.height);
    }
}

// The version project() gave, as CMake wrote it into the build's cache: read
// from there, so that the program's answer is checked rather than restated.
std::string ConfiguredVersion()
{
    // The cache holds entries as NAME:TYPE=VALUE, so the name and type together mark the line and
    // what follows the key is the version.
    const std::string key = "CMAKE_PROJECT_VERSION:STATIC=";
    // A file that cannot be opened yields no lines, and the function then returns an empty string,
    // just as when the key is absent.
    std::ifstream cache(STAKORA_CMAKE_CACHE);
    for (std::string line; std::getline(cache, line);)
        if (line.rfind(key, 0) == 0)
            return line.substr(key.size());
    return {};
}

TEST(CommandLineTest, VersionPrintsTheProjectsVersion)
{
    const std::string version = ConfiguredVersion();
    // Stops the test here, since without a version the comparison below would mean nothing. The
    // macro must be a string literal, as it is joined to the message by the compiler.
    ASSERT_FALSE(version.empty()) << "no project version in " STAKORA_CMAKE_CACHE;
    const TCommandLine line({"--version"});
    EXPECT_FALSE(line.StartGame());
    EXPECT_EQ(line.ExitStatus(), 0);
    EXPECT_EQ(line.Error(), "");
    EXPECT_EQ(line.Output(), "stakora " + version + "\n");
}

}  // namespace
