#pragma once
#include "TStore.h"
#include <map>
#include <optional>
#include <stdexcept>

// A store in memory whose every step can be made to fail, and which counts
// what was done to it.
class TMemoryStore : public TStore {
public:
    std::map<std::string, std::string> Records;
    std::map<std::string, std::string> Unreadable;  // name and why
    bool FailWrite = false;
    bool FailSetAside = false;
    bool FailLock = false;
    int Writes = 0;
    int Locks = 0;
    bool InLock = false;
    // Runs inside the lock before the work, as another copy of the game
    // would have just before this one took it.
    std::function<void()> BeforeWork;

    std::string Where(const std::string& name) const override { return "mem/" + name; }
    TStoreRead Read(const std::string& name, size_t maxBytes) override
    {
        TStoreRead r;
        if (Unreadable.count(name)) {
            r.Status = TStoreRead::Unreadable;
            r.Error = Unreadable[name];
        } else if (auto it = Records.find(name); it != Records.end()) {
            r.Status = it->second.size() > maxBytes ? TStoreRead::Unreadable : TStoreRead::Read;
            r.Bytes = it->second;
        }
        return r;
    }
    bool Write(const std::string& name, const std::string& bytes, std::string& error) override
    {
        if (!InLock)
            throw std::logic_error("written without the lock");
        if (FailWrite) {
            error = "disk full";
            return false;
        }
        ++Writes;
        Records[name] = bytes;
        return true;
    }
    bool SetAside(const std::string& name, std::string& movedTo, std::string& error) override
    {
        if (FailSetAside) {
            error = "read-only";
            return false;
        }
        movedTo = Where(name) + ".damaged";
        Records[name + ".damaged"] = Records[name];
        Records.erase(name);
        Unreadable.erase(name);
        return true;
    }
    bool Locked(const std::function<void()>& work, std::string& error) override
    {
        if (FailLock) {
            error = "no lock";
            return false;
        }
        ++Locks;
        InLock = true;
        if (BeforeWork)
            BeforeWork();
        work();
        InLock = false;
        return true;
    }
};
