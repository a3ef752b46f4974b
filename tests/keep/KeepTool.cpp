// Keeps games in a folder as the game does, for the tests that kill it part
// way or run two at once:
//   stakora_keep_tool record FOLDER SCORE...   keeps each game, one a line of output
//   stakora_keep_tool list FOLDER              prints the scores, best first
#include "TKeeper.h"
#include "TPosixStore.h"
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char* argv[])
{
    if (argc < 3)
        return 2;
    const std::string task = argv[1];
    TPosixStore store(argv[2]);
    int warnings = 0;
    TKeeper keeper(&store, [&](const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
        ++warnings;
    });
    keeper.Load();
    if (task == "list") {
        for (const TScoreEntry& e : keeper.Scores().Entries)
            std::printf("%d\n", int(e.Score));
        return warnings ? 1 : 0;
    }
    if (task != "record")
        return 2;
    for (int i = 3; i < argc; ++i) {
        const int32_t score = int32_t(std::strtol(argv[i], nullptr, 10));
        if (!keeper.Record({score, score / 10, 1, "2026-12-15"}))
            return 3;
    }
    return warnings ? 1 : 0;
}
