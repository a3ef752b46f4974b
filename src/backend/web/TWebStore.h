#pragma once
#include "TStore.h"

// Records in the page's localStorage, each under the key "stakora/" and its
// name. A key is replaced whole by one call, and the tabs of one page run
// one at a time on the browser's main thread, each reading the record
// afresh before it changes it, so no change of another tab is lost.
class TWebStore : public TStore {
public:
    // Whether the browser lets the page keep anything: private browsing
    // and blocked storage refuse it.
    static bool Available();

    std::string Where(const std::string& name) const override;
    TStoreRead Read(const std::string& name, size_t maxBytes) override;
    bool Write(const std::string& name, const std::string& bytes, std::string& error) override;
    bool SetAside(const std::string& name, std::string& movedTo, std::string& error) override;
    bool Locked(const std::function<void()>& work, std::string& error) override;
};
