#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One finished game as the table keeps it. Date is the local date of the
// game's end, yyyy-mm-dd.
struct TScoreEntry {
    int32_t Score = 0;
    int32_t Lines = 0;
    int32_t Level = 0;
    std::string Date;
    friend bool operator==(const TScoreEntry&, const TScoreEntry&) = default;
};

// The ten best games, best first, and the text they are kept as. The text
// comes from a file anyone can edit, so every line is checked before it is
// believed; lines of a newer version that this one does not know are kept
// as they were and written back.
class TScoreTable {
public:
    static constexpr size_t kMaxEntries = 10;
    static constexpr int32_t kVersion = 1;
    static constexpr char kHeader[] = "stakora scores";
    static constexpr char kHeading[] = "# score lines level date";
    // Limits on what is read: the text is small when it is sound, so more
    // than this is not a table.
    static constexpr size_t kMaxBytes = 16384;
    static constexpr size_t kMaxLineBytes = 200;
    static constexpr size_t kMaxKeptLines = 32;

    std::vector<TScoreEntry> Entries;
    std::vector<std::string> Unknown;
    // The version the text was written by: a newer one's lines are kept,
    // so the text written back still says it is of that version.
    int64_t Version = kVersion;

    // Puts a game in its place and returns that place from 0, or nothing
    // when it does not enter: a score of 0 never does, nor one below all of
    // a full table. An equal score ranks below the games kept before it.
    std::optional<size_t> Add(const TScoreEntry& entry);
    bool Empty() const { return Entries.empty() && Unknown.empty(); }

    // Nothing when the text is not a table this version can read whole.
    static std::optional<TScoreTable> Parse(const std::string& text);
    std::string Text() const;
    // One game a line, for the player to read.
    std::string Listing() const;

    static bool ValidDate(const std::string& date);
    static bool ValidEntry(const TScoreEntry& entry);
};
