#pragma once
#include "TStore.h"

// Records as files in one folder, made when the first record is written.
// A record is replaced by writing a new file beside it, flushing it to the
// disk and renaming it over the old one, and changes wait for one another
// on flock of a lock file in the folder.
class TPosixStore : public TStore {
public:
    explicit TPosixStore(std::string folder);

    // $XDG_DATA_HOME/stakora, or ~/.local/share/stakora; empty, with the
    // reason, when the environment names no absolute home for it.
    static std::string DataFolder(std::string& error);

    std::string Where(const std::string& name) const override;
    TStoreRead Read(const std::string& name, size_t maxBytes) override;
    bool Write(const std::string& name, const std::string& bytes, std::string& error) override;
    bool SetAside(const std::string& name, std::string& movedTo, std::string& error) override;
    bool Locked(const std::function<void()>& work, std::string& error) override;

private:
    // Makes the folder and its missing parents.
    bool MakeFolder(std::string& error);
    std::string folder_;
};
