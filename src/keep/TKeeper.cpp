#include "TKeeper.h"
#include <cstdio>
#include <type_traits>

TKeeper::TKeeper(TStore* store, std::function<void(const std::string&)> warn) : store_(store), warn_(std::move(warn))
{
}

template <class T>
std::optional<T> TKeeper::ReadRecord(const char* name, size_t maxBytes, bool& blocked)
{
    blocked = false;
    const TStoreRead read = store_->Read(name, maxBytes);
    if (read.Status == TStoreRead::Missing)
        return T();
    std::optional<T> parsed;
    if (read.Status == TStoreRead::Read)
        parsed = T::Parse(read.Bytes);
    if (parsed)
        return parsed;
    // What cannot be read is kept for the player to look at, never deleted,
    // and never written over.
    std::string movedTo, error;
    const std::string why = read.Status == TStoreRead::Unreadable ? read.Error : "not a file this game can read";
    if (store_->SetAside(name, movedTo, error)) {
        warn_(store_->Where(name) + ": " + why + "; set aside as " + movedTo);
        return T();
    }
    warn_(store_->Where(name) + ": " + why + ", and it cannot be set aside (" + error + ")");
    blocked = true;
    return std::nullopt;
}

void TKeeper::Load()
{
    if (!store_)
        return;
    // Records are only ever replaced whole, so reading one needs no lock;
    // setting a damaged one aside changes the folder, so it waits for it.
    const auto load = [this](const char* name, size_t maxBytes, auto& into) {
        using T = std::decay_t<decltype(into)>;
        const TStoreRead read = store_->Read(name, maxBytes);
        if (read.Status == TStoreRead::Missing)
            return;
        if (read.Status == TStoreRead::Read)
            if (auto parsed = T::Parse(read.Bytes)) {
                into = std::move(*parsed);
                return;
            }
        std::string error;
        if (!store_->Locked(
                [&] {
                    bool blocked = false;
                    if (auto fresh = ReadRecord<T>(name, maxBytes, blocked))
                        into = std::move(*fresh);
                },
                error))
            warn_(store_->Where(name) + ": cannot be read or set aside (" + error + ")");
    };
    load(kScores, TScoreTable::kMaxBytes, scores_);
    load(kSettings, TSettings::kMaxBytes, settings_);
}

template <class T>
bool TKeeper::Change(const char* name, size_t maxBytes, const std::function<bool(T&)>& change, T& result)
{
    if (!store_)
        return false;
    bool written = false;
    std::string error;
    const bool locked = store_->Locked(
        [&] {
            bool blocked = false;
            std::optional<T> fresh = ReadRecord<T>(name, maxBytes, blocked);
            if (!fresh)
                return;
            result = *fresh;
            if (!change(result))
                return;
            if (store_->Write(name, result.Text(), error))
                written = true;
            else
                warn_(store_->Where(name) + ": cannot be written (" + error + ")");
        },
        error);
    if (!locked)
        warn_(store_->Where(name) + ": cannot be changed (" + error + ")");
    return written;
}

std::optional<size_t> TKeeper::Record(const TScoreEntry& entry)
{
    if (!TScoreTable::ValidEntry(entry))
        return std::nullopt;
    std::optional<size_t> place;
    TScoreTable merged;
    const bool written = Change<TScoreTable>(
        kScores, TScoreTable::kMaxBytes,
        [&](TScoreTable& table) {
            place = table.Add(entry);
            return place.has_value();
        },
        merged);
    if (written) {
        scores_ = std::move(merged);
        return place;
    }
    // Kept or not, the game shows it until it ends.
    return scores_.Add(entry);
}

void TKeeper::Keep(const TSetting& setting, int32_t value)
{
    if (settings_.Get(setting) == value && settings_.GetText(setting.Key))
        return;
    TSettings merged;
    const bool written = Change<TSettings>(
        kSettings, TSettings::kMaxBytes,
        [&](TSettings& settings) {
            // Nothing is written for a value that is already the one in
            // force, so a player who never chooses leaves no file.
            if (settings.Get(setting) == value)
                return false;
            settings.Set(setting, value);
            return true;
        },
        merged);
    if (written)
        settings_ = std::move(merged);
    else
        settings_.Set(setting, value);
}

bool TKeeper::KeepText(const std::string& key, const std::string& value)
{
    if (settings_.GetText(key) == value)
        return true;
    TSettings merged;
    if (!merged.SetText(key, value))
        return false;
    const bool written = Change<TSettings>(
        kSettings, TSettings::kMaxBytes,
        [&](TSettings& settings) { return settings.GetText(key) != value && settings.SetText(key, value); }, merged);
    if (written)
        settings_ = std::move(merged);
    else
        settings_.SetText(key, value);
    return true;
}

bool TKeeper::Forget(const std::function<void(const TScoreTable&)>& announce)
{
    if (!store_)
        return false;
    // With no table there is nothing to forget, and no folder to make.
    if (store_->Read(kScores, TScoreTable::kMaxBytes).Status == TStoreRead::Missing) {
        scores_ = TScoreTable();
        announce(scores_);
        return true;
    }
    TScoreTable emptied;
    bool found = false;
    bool ran = false;
    const bool written = Change<TScoreTable>(
        kScores, TScoreTable::kMaxBytes,
        [&](TScoreTable& table) {
            ran = true;
            announce(table);
            found = !table.Entries.empty();
            table.Entries.clear();
            // The games of a newer version go as well; its other lines stay.
            std::erase_if(table.Unknown, [](const std::string& line) { return line.starts_with("game "); });
            return found;
        },
        emptied);
    if (written)
        scores_ = std::move(emptied);
    return written || (ran && !found);
}

std::string TKeeper::LocalDate(std::time_t when)
{
    // The program has one thread, so the shared result is safe to use.
    const std::tm* tm = std::localtime(&when);
    if (!tm)
        return "1970-01-01";
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", (tm->tm_year + 1900) % 10000, (tm->tm_mon + 1) % 100,
                  tm->tm_mday % 100);
    return text;
}
