#pragma once
#include "TStore.h"

// Records as files in one folder, made when the first record is written. A
// record is replaced by writing a new file beside it, flushing it and moving
// it over the old one with MoveFileExW, and changes wait for one another on
// LockFileEx of a lock file in the folder.
class TWin32Store : public TStore {
public:
    // The folder as UTF-8.
    explicit TWin32Store(std::string folder);

    // %APPDATA%\Stakora; empty, with the reason, when APPDATA is not set.
    static std::string DataFolder(std::string& error);

    std::string Where(const std::string& name) const override;
    TStoreRead Read(const std::string& name, size_t maxBytes) override;
    bool Write(const std::string& name, const std::string& bytes, std::string& error) override;
    bool SetAside(const std::string& name, std::string& movedTo, std::string& error) override;
    bool Locked(const std::function<void()>& work, std::string& error) override;

private:
    bool MakeFolder(std::string& error);
    std::string folder_;
};
