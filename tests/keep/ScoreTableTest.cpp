/*
 * Pins down the rules of TScoreTable: which games Add accepts and where it puts them, which text
 * Parse accepts, and what Text and Listing write. Add refuses a bad game singly, whereas Parse
 * refuses the whole text over one bad line. The exception is a table of a newer version, whose
 * unknown lines are carried along unchanged. Several tests send text through Parse and Text in
 * turn, since a table that is written must read back the same.
 */
#include "TScoreTable.h"
#include <gtest/gtest.h>

namespace {

const std::string kHead = "stakora scores 1\n";

// Lines and level follow from the score, so that any positive score makes a game Add accepts: 70
// gives 7 lines and level 2.
TScoreEntry Game(int32_t score, const char* date = "2026-12-15") { return {score, score / 10, score / 50 + 1, date}; }

TEST(ScoreTable, PlacesGamesBestFirstAndKeepsTen)
{
    TScoreTable table;
    EXPECT_EQ(table.Add(Game(50)), 0u);
    EXPECT_EQ(table.Add(Game(70)), 0u);
    EXPECT_EQ(table.Add(Game(60)), 1u);
    // An equal score goes below the one kept before it.
    EXPECT_EQ(table.Add(Game(60, "2026-12-16")), 2u);
    // The earlier of the two games of 60 must still be the upper one.
    EXPECT_EQ(table.Entries[1].Date, "2026-12-15");
    // Four games are in the table, and these six of 100 to 105 fill it to ten, leaving 50 in last
    // place.
    for (int i = 0; i < 6; ++i)
        table.Add(Game(100 + i));
    ASSERT_EQ(table.Entries.size(), 10u);
    EXPECT_EQ(table.Entries.back().Score, 50);
    // Below a full table, or equal to its last, a game does not enter.
    EXPECT_EQ(table.Add(Game(40)), std::nullopt);
    EXPECT_EQ(table.Add(Game(50)), std::nullopt);
    // One point more than the last is enough: 51 takes place 9 and pushes out 50.
    EXPECT_EQ(table.Add(Game(51)), 9u);
    EXPECT_EQ(table.Entries.size(), 10u);
    EXPECT_EQ(table.Entries.back().Score, 51);
}

TEST(ScoreTable, NeverTakesAScoreOfNothingOrAnAbsurdGame)
{
    // Each entry breaks one rule: a score below 1, lines below 0, a level below 1, or a date that
    // is not a full year, month and day within range.
    const TScoreEntry bad[] = {
        {0, 0, 1, "2026-12-15"},  {-5, 0, 1, "2026-12-15"}, {10, -1, 1, "2026-12-15"},
        {10, 1, 0, "2026-12-15"}, {10, 1, 1, "2026-13-01"}, {10, 1, 1, "2026-12-32"},
        {10, 1, 1, "26-12-15"},   {10, 1, 1, ""},           {10, 1, 1, "2026-1a-15"},
    };
    for (const TScoreEntry& e : bad) {
        TScoreTable table;
        EXPECT_EQ(table.Add(e), std::nullopt) << e.Score << " " << e.Lines << " " << e.Level << " " << e.Date;
        EXPECT_TRUE(table.Entries.empty());
    }
}

TEST(ScoreTable, TextReadsBackAsItWas)
{
    TScoreTable table;
    // The two games take the fields to their ends: the largest int32_t in each number, then the
    // smallest score, lines and level allowed.
    table.Add({2147483647, 2147483647, 2147483647, "9999-12-31"});
    table.Add({1, 0, 1, "1000-01-01"});
    // Lines of a newer version, which its games may be written in.
    table.Version = 2;
    // The second line starts like a game but has an extra word. It has to be written back as it
    // stands, after the real entries.
    table.Unknown = {"trophy gold 2027-01-01", "game 5 1 1 2026-12-15 hard"};
    const std::string text = table.Text();
    EXPECT_EQ(text, "stakora scores 2\n# score lines level date\n"
                            "game 2147483647 2147483647 2147483647 9999-12-31\n"
                            "game 1 0 1 1000-01-01\n"
                            "trophy gold 2027-01-01\n"
                            "game 5 1 1 2026-12-15 hard\n");
    const auto back = TScoreTable::Parse(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Entries, table.Entries);
    EXPECT_EQ(back->Text(), text);
}

TEST(ScoreTable, KeepsTheLinesOfANewerVersion)
{
    const auto table = TScoreTable::Parse("stakora scores 2\n"
                                          "game 300 30 7 2026-12-14\n"
                                          "game 200 20 5 2026-12-13 marathon\n"
                                          "player Ada\n");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->Entries.size(), 1u);
    EXPECT_EQ(table->Entries[0].Score, 300);
    // A line that does not fit is kept whole, in the order read, and not cut down to the fields
    // that are understood. In a version 1 table the same extra word makes Parse refuse the text.
    EXPECT_EQ(table->Unknown, (std::vector<std::string>{"game 200 20 5 2026-12-13 marathon", "player Ada"}));
    EXPECT_NE(table->Text().find("player Ada\n"), std::string::npos);
}

TEST(ScoreTable, SortsWhatItReadsAndKeepsTheBestTen)
{
    std::string text = kHead;
    // As 7 and 15 share no factor, the fourteen scores all differ and come out of order: 8, 15, 7
    // and so on, covering 2 to 15. The best ten are then 15 down to 6.
    for (int i = 1; i <= 14; ++i)
        text += "game " + std::to_string(i * 7 % 15 + 1) + " 1 1 2026-12-15\n";
    const auto table = TScoreTable::Parse(text);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->Entries.size(), 10u);
    for (size_t i = 1; i < table->Entries.size(); ++i)
        EXPECT_GE(table->Entries[i - 1].Score, table->Entries[i].Score);
    EXPECT_EQ(table->Entries.front().Score, 15);
}

TEST(ScoreTable, RefusesWhatItCannotReadWhole)
{
    // Numbers must be written just as Text writes them, without leading zeros, and fit an int32_t,
    // so 2147483648 is one too many. The case with a zero byte needs its length spelled out, 17 +
    // 23 + 2 = 42, or the string would end at that byte.
    const std::string cases[] = {
        "",
        "stakora scores 1",  // no line end: cut short
        "stakora scores 1\ngame 10 1 1 2026-12-15",
        "stakora score 1\n",
        "stakora scores 0\n",
        "stakora scores x\n",
        "stakora scores 1\ngame 10 1 1\n",
        "stakora scores 1\ngame 0 1 1 2026-12-15\n",
        "stakora scores 1\ngame -3 1 1 2026-12-15\n",
        "stakora scores 1\ngame 2147483648 1 1 2026-12-15\n",
        "stakora scores 1\ngame 99999999999999999999999 1 1 2026-12-15\n",
        "stakora scores 1\ngame 010 1 1 2026-12-15\n",
        "stakora scores 1\ngame 10  1 1 2026-12-15\n",
        "stakora scores 1\ngame 10 1 1 2026-12-15 extra\n",
        "stakora scores 1\ngame 10 1 1 2026-00-15\n",
        "stakora scores 1\r\ngame 10 1 1 2026-12-15\r\n",
        "stakora scores 1\ngame 10 1 1 2026-12-15\n\xff\n",
        std::string("stakora scores 1\ngame 10 1 1 2026-12-15\n\0\n", 42),
        "stakora scores 1\n" + std::string(TScoreTable::kMaxLineBytes + 1, 'x') + "\n",
        "stakora scores 1\n" + std::string(TScoreTable::kMaxBytes, '\n'),
    };
    for (const std::string& text : cases)
        EXPECT_FALSE(TScoreTable::Parse(text)) << "'" << text.substr(0, 80) << "'";
    // As many lines of a newer version as are kept read, and read back
    // from what is written; one more is not a table.
    std::string many = kHead + TScoreTable::kHeading + "\n";
    // The heading line is already in the text and does not count towards the limit; only these
    // notes do.
    for (size_t i = 0; i < TScoreTable::kMaxKeptLines; ++i)
        many += "note " + std::to_string(i) + "\n";
    const auto full = TScoreTable::Parse(many);
    ASSERT_TRUE(full);
    // The bytes match only because the text was built in the order Text writes: first line,
    // heading, then the kept lines.
    EXPECT_EQ(full->Text(), many);
    EXPECT_FALSE(TScoreTable::Parse(many + "note more\n"));
}

TEST(ScoreTable, ListsOneGameALine)
{
    TScoreTable table;
    table.Add({1234, 56, 12, "2026-12-15"});
    table.Add({7, 1, 1, "2026-01-02"});
    // Places are counted from 1 here, while Add counts from 0.
    EXPECT_EQ(table.Listing(), " 1.       1234 points       56 lines  level 12     2026-12-15\n"
                               " 2.          7 points        1 lines  level 1      2026-01-02\n");
}

}  // namespace
