#pragma once
#include "TScoreTable.h"
#include "TSettings.h"
#include "TStore.h"
#include <ctime>
#include <functional>
#include <optional>
#include <string>

// The game's memory: the best scores and the settings, read from a store and
// changed in it under its lock, so that two copies of the game playing at
// once both keep what they add. Whatever goes wrong, the game plays on: a
// record it cannot read is set aside and started afresh, and a failure is
// told in one line through Warn.
class TKeeper {
public:
    static constexpr char kScores[] = "scores.txt";
    static constexpr char kSettings[] = "settings.txt";

    // store may be null where there is nowhere to keep anything; the game
    // then remembers only until it ends.
    TKeeper(TStore* store, std::function<void(const std::string&)> warn);

    void Load();
    const TScoreTable& Scores() const { return scores_; }
    const TSettings& Settings() const { return settings_; }

    // Adds a finished game to the table, merged with what other copies kept
    // meanwhile, and returns its place in the table now shown, or nothing
    // when it does not enter. Nothing is written for a game that does not
    // enter.
    std::optional<size_t> Record(const TScoreEntry& entry);
    // Keeps a setting, when it differs from the one kept.
    void Keep(const TSetting& setting, int32_t value);
    // Keeps a setting that is not one number, when it differs from the one
    // kept; false when the value cannot be kept.
    bool KeepText(const std::string& key, const std::string& value);
    // Empties the table, after announce has been told the games it holds;
    // false when the table could not be changed.
    bool Forget(const std::function<void(const TScoreTable&)>& announce);

    // The local date of a moment, yyyy-mm-dd.
    static std::string LocalDate(std::time_t when);

private:
    template <class T>
    std::optional<T> ReadRecord(const char* name, size_t maxBytes, bool& blocked);
    // Runs change on a record read afresh under the lock and writes what it
    // returns; false when it was not written.
    template <class T>
    bool Change(const char* name, size_t maxBytes, const std::function<bool(T&)>& change, T& result);

    TStore* store_;
    std::function<void(const std::string&)> warn_;
    TScoreTable scores_;
    TSettings settings_;
};
