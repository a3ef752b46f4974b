/*
 * Ranks finished games and turns the table into text and back. Parse feeds each sound game line
 * through Add, the same path a new game takes, so rank and length hold whatever order the lines
 * come in. Other lines it keeps go to Unknown, which Text writes after the games.
 */
#include "TScoreTable.h"
#include "TextLines.h"
#include <algorithm>
#include <cstdio>

std::optional<size_t> TScoreTable::Add(const TScoreEntry& entry)
{
    if (!ValidEntry(entry))
        return std::nullopt;
    size_t place = 0;
    // Passing equal scores puts a tie after the earlier game: 40 added to 50, 40, 30 gets place 2.
    while (place < Entries.size() && Entries[place].Score >= entry.Score)
        ++place;
    if (place >= kMaxEntries)
        return std::nullopt;
    Entries.insert(Entries.begin() + std::ptrdiff_t(place), entry);
    // An insert into a full table makes eleven, and the lowest falls off the end.
    if (Entries.size() > kMaxEntries)
        Entries.resize(kMaxEntries);
    return place;
}

bool TScoreTable::ValidDate(const std::string& date)
{
    if (date.size() != 10 || date[4] != '-' || date[7] != '-')
        return false;
    const auto year = TextLines::Number(date.substr(0, 4), 9999);
    // Numbers with a leading zero are refused on their own, so the month
    // and day are read a digit at a time.
    for (const size_t i : {5, 6, 8, 9})
        if (date[i] < '0' || date[i] > '9')
            return false;
    const int month = (date[5] - '0') * 10 + (date[6] - '0');
    const int day = (date[8] - '0') * 10 + (date[9] - '0');
    return year && *year >= 1000 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

bool TScoreTable::ValidEntry(const TScoreEntry& e)
{
    return e.Score > 0 && e.Lines >= 0 && e.Level >= 1 && ValidDate(e.Date);
}

std::optional<TScoreTable> TScoreTable::Parse(const std::string& text)
{
    const auto kept = TextLines::Read(text, kHeader, kMaxBytes, kMaxLineBytes);
    if (!kept)
        return std::nullopt;
    TScoreTable table;
    // A version below kVersion is raised to it, while a newer number such as 3 stays and goes back
    // out through Text.
    table.Version = std::max<int64_t>(kept->Version, kVersion);
    for (const std::string_view line : kept->Lines) {
        // The heading this version writes is written afresh each time.
        if (line.empty() || line == kHeading)
            continue;
        const auto words = TextLines::Words(line);
        if (words[0] == "game") {
            std::optional<int64_t> score, lines, level;
            if (words.size() == 5) {
                score = TextLines::Number(words[1], INT32_MAX);
                lines = TextLines::Number(words[2], INT32_MAX);
                level = TextLines::Number(words[3], INT32_MAX);
            }
            TScoreEntry e;
            if (score && lines && level)
                e = {int32_t(*score), int32_t(*lines), int32_t(*level), std::string(words[4])};
            if (score && lines && level && ValidEntry(e)) {
                // A sound game that ranks below a full table is dropped here without refusing the
                // text.
                table.Add(e);
                continue;
            }
            // A newer version may write its games with more in them; this
            // one's own games must read whole.
            if (kept->Version <= kVersion)
                return std::nullopt;
        }
        // Reached by lines other than games and by game lines of a newer version that do not read;
        // one more than kMaxKeptLines refuses the whole text rather than losing a line.
        if (table.Unknown.size() >= kMaxKeptLines)
            return std::nullopt;
        table.Unknown.emplace_back(line);
    }
    return table;
}

std::string TScoreTable::Text() const
{
    std::string text = std::string(kHeader) + " " + std::to_string(Version) + "\n";
    // Parse skips this line, as otherwise each load and save would add another copy to Unknown.
    text += std::string(kHeading) + "\n";
    for (const TScoreEntry& e : Entries)
        text += "game " + std::to_string(e.Score) + " " + std::to_string(e.Lines) + " " + std::to_string(e.Level) +
                " " + e.Date + "\n";
    for (const std::string& line : Unknown)
        text += line + "\n";
    return text;
}

std::string TScoreTable::Listing() const
{
    std::string text;
    for (size_t i = 0; i < Entries.size(); ++i) {
        const TScoreEntry& e = Entries[i];
        char line[128];
        // Places count from 1 here, though Add returns them from 0.
        std::snprintf(line, sizeof line, "%2zu. %10d points %8d lines  level %-6d %s\n", i + 1, int(e.Score),
                      int(e.Lines), int(e.Level), e.Date.c_str());
        text += line;
    }
    return text;
}
