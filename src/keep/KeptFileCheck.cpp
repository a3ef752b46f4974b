/*
 * Tries the same text as a score table and as settings and puts each one that parses through a
 * write and a second parse, so text that neither parser accepts breaks no rule.
 */
#include "KeptFileCheck.h"
#include "TScoreTable.h"
#include "TSettings.h"

// Returns rule from the function it is used in, so the first failure ends the check; the do-while
// keeps it a single statement.
#define Require(holds, rule)                                                                                           \
    do {                                                                                                               \
        if (!(holds))                                                                                                  \
            return rule;                                                                                               \
    } while (false)

std::string CheckKeptFile(const std::string& text)
{
    if (const auto table = TScoreTable::Parse(text)) {
        Require(table->Entries.size() <= TScoreTable::kMaxEntries, "at most ten games");
        for (size_t i = 0; i < table->Entries.size(); ++i) {
            Require(TScoreTable::ValidEntry(table->Entries[i]), "every game is sound");
            Require(i == 0 || table->Entries[i - 1].Score >= table->Entries[i].Score, "best first");
        }
        const std::string written = table->Text();
        const auto again = TScoreTable::Parse(written);
        Require(again.has_value(), "the table written reads back");
        Require(again->Entries == table->Entries, "the games read back as they were");
        Require(again->Text() == written, "the text written is stable");
    }
    if (const auto settings = TSettings::Parse(text)) {
        const std::string written = settings->Text();
        const auto again = TSettings::Parse(written);
        Require(again.has_value(), "the settings written read back");
        // Settings are compared through their text, which covers the keys this version does not
        // know as well.
        Require(again->Text() == written, "the settings written are stable");
        // Get falls back to the default for a value out of range, so a line such as "tileset 9"
        // still gives 0 here.
        const int32_t tileSet = settings->Get(Setting::TileSet);
        Require(tileSet >= Setting::TileSet.Min && tileSet <= Setting::TileSet.Max, "a tile set in range");
    }
    return {};
}
