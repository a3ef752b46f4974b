// Keeps games in a folder as the game does, for the tests that kill it part
// way or run two at once:
//   stakora_keep_tool record FOLDER SCORE...        keeps each game
//   stakora_keep_tool list FOLDER                   prints the scores, best first
//   stakora_keep_tool record-list FOLDER SCORE...   keeps each game, then prints the
//                                                   scores as a new start reads them
#include "TKeeper.h"
#include "TPosixStore.h"
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int warnings = 0;

void Warn(const std::string& line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
    ++warnings;
}

void List(const char* folder)
{
    TPosixStore store(folder);
    TKeeper keeper(&store, Warn);
    keeper.Load();
    for (const TScoreEntry& e : keeper.Scores().Entries)
        std::printf("%d\n", int(e.Score));
}

bool Record(const char* folder, int count, char* scores[])
{
    TPosixStore store(folder);
    TKeeper keeper(&store, Warn);
    keeper.Load();
    for (int i = 0; i < count; ++i) {
        const int32_t score = int32_t(std::strtol(scores[i], nullptr, 10));
        if (!keeper.Record({score, score / 10, 1, "2026-12-15"}))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3)
        return 2;
    const std::string task = argv[1];
    if (task == "list") {
        List(argv[2]);
    } else if (task == "record" || task == "record-list") {
        if (!Record(argv[2], argc - 3, argv + 3))
            return 3;
        // A keeper of its own reads the folder afresh, as the next start would.
        if (task == "record-list")
            List(argv[2]);
    } else {
        return 2;
    }
    return warnings ? 1 : 0;
}
