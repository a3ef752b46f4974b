/*
 * Drives TKeeper over a TMemoryStore and checks the place it returns for a game, the warnings it
 * passes to its callback, and the records and counters left in the store. Load comes first in
 * these tests, then Record, Keep, KeepText or Forget. A second keeper on the same store sees only
 * what was written, which is how a next run is tested. The store's BeforeWork hook changes a
 * record just inside the lock, so the tests can show that a keeper builds on the record as it is
 * then and not on what it loaded.
 */
#include "MemoryStore.h"
#include "TKeeper.h"
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The keeper is given the store's address and a callback that captures the fixture, so store and
// warnings are declared before it: they are built first and destroyed last.
struct Keeper : ::testing::Test {
    TMemoryStore store;
    std::vector<std::string> warnings;
    TKeeper keeper{&store, [this](const std::string& line) { warnings.push_back(line); }};
};

// Lines, level and date are fixed, so games in these tests differ by score alone.
TScoreEntry KeptGame(int32_t score) { return {score, 3, 1, "2026-12-15"}; }

TEST_F(Keeper, WritesNothingForAPlayerWhoNeverScores)
{
    keeper.Load();
    // A score of 0 gets no place, and that must also mean no write.
    EXPECT_EQ(keeper.Record(KeptGame(0)), std::nullopt);
    // The tile set the game starts with is no choice to keep.
    keeper.Keep(Setting::TileSet, 0);
    // Both calls above must end before the store's Write, as a player with nothing to keep should
    // get no files.
    EXPECT_EQ(store.Writes, 0);
    EXPECT_TRUE(store.Records.empty());
    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(keeper.Scores().Entries.empty());
}

TEST_F(Keeper, KeepsAGameAndTheTileSetForTheNextRun)
{
    keeper.Load();
    // Place 0 is the top of the table. This is the first write; the tile set below is the second.
    EXPECT_EQ(keeper.Record(KeptGame(40)), 0u);
    keeper.Keep(Setting::TileSet, 2);
    // Keeping the value already held writes nothing, so the count stays at 2 and not 3.
    keeper.Keep(Setting::TileSet, 2);
    EXPECT_EQ(store.Writes, 2);
    // This keeper shares only the store with the first one, so whatever it shows must have come
    // from the records.
    TKeeper next(&store, [](const std::string&) {});
    next.Load();
    ASSERT_EQ(next.Scores().Entries.size(), 1u);
    EXPECT_EQ(next.Scores().Entries[0], KeptGame(40));
    EXPECT_EQ(next.Settings().Get(Setting::TileSet), 2);
}

TEST_F(Keeper, KeepsTheWindowBesideTheTileSetOnlyWhenItChanges)
{
    keeper.Load();
    keeper.Keep(Setting::TileSet, 1);
    EXPECT_TRUE(keeper.KeepText(Setting::Window, "window 10 20 800 600"));
    // Repeating the same text still reports success but adds no write: one for the tile set and
    // one for the window make 2.
    EXPECT_TRUE(keeper.KeepText(Setting::Window, "window 10 20 800 600"));
    EXPECT_EQ(store.Writes, 2);
    // Another copy's newer tile set survives this one keeping its window.
    store.BeforeWork = [this] {
        // The record can be parsed without a check because the two writes above made it. Assigning
        // to Records directly leaves the Writes count alone.
        TSettings other = *TSettings::Parse(store.Records["settings.txt"]);
        other.Set(Setting::TileSet, 2);
        store.Records["settings.txt"] = other.Text();
    };
    EXPECT_TRUE(keeper.KeepText(Setting::Window, "full 10 20 800 600"));
    // Only this keeper's own write is counted, taking Writes from 2 to 3.
    EXPECT_EQ(store.Writes, 3);
    TKeeper next(&store, [](const std::string&) {});
    next.Load();
    EXPECT_EQ(next.Settings().GetText(Setting::Window), "full 10 20 800 600");
    // The first keeper last set tile set 1 itself. Finding 2 here proves that it changed only the
    // window in the record it read under the lock.
    EXPECT_EQ(next.Settings().Get(Setting::TileSet), 2);
    // A value that cannot be kept changes nothing.
    EXPECT_FALSE(keeper.KeepText(Setting::Window, "window\n1"));
    EXPECT_EQ(store.Writes, 3);
}

TEST_F(Keeper, MergesWhatAnotherCopyKeptMeanwhile)
{
    keeper.Load();
    // The other copy's game comes in between this one's reading at start
    // and its keeping of a game.
    store.BeforeWork = [this] {
        // Before the first write there is no record, so the other copy starts from a bare first
        // line, which parses as an empty table.
        TScoreTable other = *TScoreTable::Parse(store.Records.count("scores.txt") ? store.Records["scores.txt"]
                                                                                 : "stakora scores 1\n");
        other.Add(KeptGame(70));
        store.Records["scores.txt"] = other.Text();
    };
    // The hook runs once for each Record. First it adds 70, so 50 takes place 1. Then it adds a
    // second 70, giving 70, 70, 50, and 60 takes place 2.
    EXPECT_EQ(keeper.Record(KeptGame(50)), 1u);
    EXPECT_EQ(keeper.Record(KeptGame(60)), 2u);
    const auto kept = TScoreTable::Parse(store.Records["scores.txt"]);
    ASSERT_TRUE(kept);
    std::vector<int32_t> scores;
    for (const auto& e : kept->Entries)
        scores.push_back(e.Score);
    EXPECT_EQ(scores, (std::vector<int32_t>{70, 70, 60, 50}));
    // The keeper's own table must take in the other copy's two games as well, not just the two
    // recorded here.
    EXPECT_EQ(keeper.Scores().Entries.size(), 4u);
}

TEST_F(Keeper, SetsAsideWhatItCannotReadAndStartsAfresh)
{
    // A case with a reason in its last field makes the store refuse the read; the others are read
    // but do not parse. Both ways must end in the same set-aside.
    const struct {
        const char* name;
        std::string bytes;
        const char* unreadable;
    } cases[] = {
        {"random bytes", "\x8f\x01zz\n", nullptr},
        {"cut short", "stakora scores 1\ngame 10 1", nullptr},
        {"absurd", "stakora scores 1\ngame 10 1 1 2026-99-99\n", nullptr},
        {"a folder", "", "is not a file"},
        {"no permission", "", "cannot be read (Permission denied)"},
    };
    for (const auto& c : cases) {
        TMemoryStore s;
        if (c.unreadable)
            s.Unreadable["scores.txt"] = c.unreadable;
        else
            s.Records["scores.txt"] = c.bytes;
        std::vector<std::string> lines;
        TKeeper k(&s, [&](const std::string& line) { lines.push_back(line); });
        k.Load();
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_NE(lines[0].find("set aside as mem/scores.txt.damaged"), std::string::npos) << lines[0];
        // This asks with count because indexing the map would create the very record that must be
        // gone.
        EXPECT_EQ(s.Records.count("scores.txt"), 0u) << c.name;
        EXPECT_EQ(s.Records["scores.txt.damaged"], c.bytes) << c.name;
        EXPECT_TRUE(k.Scores().Entries.empty());
        EXPECT_EQ(k.Record(KeptGame(5)), 0u) << c.name;
        // With the name free again, Record can write a new table there, and that one must parse.
        EXPECT_TRUE(TScoreTable::Parse(s.Records["scores.txt"])) << c.name;
    }
}

TEST_F(Keeper, NeverWritesOverWhatItCouldNotSetAside)
{
    store.Records["scores.txt"] = "garbage";
    // The damaged table now has to stay under its own name, so that name must not be written for
    // the rest of the run.
    store.FailSetAside = true;
    keeper.Load();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("cannot be set aside (read-only)"), std::string::npos) << warnings[0];
    // The game still shows the game it played.
    EXPECT_EQ(keeper.Record(KeptGame(9)), 0u);
    // The game got its place in memory only; the unreadable bytes are still the sole copy and must
    // be untouched.
    EXPECT_EQ(store.Records["scores.txt"], "garbage");
    EXPECT_EQ(store.Writes, 0);
}

TEST_F(Keeper, PlaysOnWhenNothingCanBeWritten)
{
    store.FailWrite = true;
    keeper.Load();
    EXPECT_EQ(keeper.Record(KeptGame(9)), 0u);
    // The game of 9 was never written, yet it must still be in memory for 19 to go above it. Each
    // failed write gives its own warning, hence two.
    EXPECT_EQ(keeper.Record(KeptGame(19)), 0u);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], "mem/scores.txt: cannot be written (disk full)");
    EXPECT_EQ(keeper.Scores().Entries.size(), 2u);
    store.FailWrite = false;
    // A refused lock means the work is not run at all, so the warning differs from that of a
    // failed write.
    store.FailLock = true;
    EXPECT_EQ(keeper.Record(KeptGame(29)), 0u);
    EXPECT_EQ(warnings.back(), "mem/scores.txt: cannot be changed (no lock)");
    EXPECT_TRUE(store.Records.empty());

    // A keeper may have no store at all. It then holds games and settings in memory for as long as
    // it lives.
    TKeeper nowhere(nullptr, [this](const std::string& line) { warnings.push_back(line); });
    nowhere.Load();
    EXPECT_EQ(nowhere.Record(KeptGame(3)), 0u);
    nowhere.Keep(Setting::TileSet, 1);
    EXPECT_EQ(nowhere.Settings().Get(Setting::TileSet), 1);
}

TEST_F(Keeper, ForgetsTheGamesAndKeepsTheRest)
{
    // The second game line has one field too many, so it is not an entry but a line kept from a
    // newer version. Forget must still drop it because it is a game, while the note stays.
    store.Records["scores.txt"] = "stakora scores 2\ngame 30 3 1 2026-12-01\ngame 9 1 1 2026-12-01 x\nnote kept\n";
    keeper.Load();
    TScoreTable removed;
    // The callback is handed the table of what was removed; only the one game that could be read
    // counts as an entry.
    ASSERT_TRUE(keeper.Forget([&](const TScoreTable& t) { removed = t; }));
    EXPECT_EQ(removed.Entries.size(), 1u);
    // The version stays 2, so the remaining note is still read by the rules for newer versions.
    EXPECT_EQ(store.Records["scores.txt"], "stakora scores 2\n# score lines level date\nnote kept\n");
    EXPECT_TRUE(keeper.Scores().Entries.empty());
    // With no table there is nothing to do and nothing is made.
    TMemoryStore empty;
    TKeeper fresh(&empty, [](const std::string&) {});
    ASSERT_TRUE(fresh.Forget([&](const TScoreTable& t) { removed = t; }));
    EXPECT_TRUE(removed.Entries.empty());
    // A count of 0 shows that Forget returned without even taking the lock.
    EXPECT_EQ(empty.Locks, 0);
}

TEST(KeeperDate, IsTheLocalDateInIsoForm)
{
    // The middle of a day is the same date in every time zone's reach but
    // the farthest, so the date is checked against localtime itself.
    const std::time_t when = 1797249600;  // 2026-12-14 12:00 UTC
    // localtime returns a pointer to shared storage that a later call may overwrite, so the text
    // is made before LocalDate runs.
    const std::tm* tm = std::localtime(&when);
    char want[16];
    std::strftime(want, sizeof want, "%Y-%m-%d", tm);
    EXPECT_EQ(TKeeper::LocalDate(when), want);
    // A table refuses a game whose date is not valid, so a date from LocalDate has to pass the
    // same check.
    EXPECT_TRUE(TScoreTable::ValidDate(TKeeper::LocalDate(when)));
}

}  // namespace
