#pragma once
#include <functional>
#include <memory>
#include <string>

// What reading a record found.
struct TStoreRead {
    enum TStatus { Missing, Read, Unreadable } Status = Missing;
    std::string Bytes;
    // Why an unreadable record could not be read.
    std::string Error;
};

// Where the game's few records (its scores, its settings) live: files in the
// user's data folder, or a browser's storage. Each backend says where; the
// table, the merge and the parsers never see it.
class TStore {
public:
    virtual ~TStore() = default;
    // Where a record lives, for the player's messages.
    virtual std::string Where(const std::string& name) const = 0;
    // The whole record. One that is not a plain record, is larger than
    // maxBytes or cannot be read is Unreadable.
    virtual TStoreRead Read(const std::string& name, size_t maxBytes) = 0;
    // Replaces the record whole, or leaves the old one whole; a crash at any
    // point leaves one or the other. False, with the reason, on failure.
    virtual bool Write(const std::string& name, const std::string& bytes, std::string& error) = 0;
    // Moves a record that cannot be read out of the way under a name ending
    // in ".damaged", never over another record; movedTo says where.
    virtual bool SetAside(const std::string& name, std::string& movedTo, std::string& error) = 0;
    // Runs work while other copies of the game wait to change the records.
    // False, with the reason and work not run, when that cannot be had.
    virtual bool Locked(const std::function<void()>& work, std::string& error) = 0;
};

// The store of the platform the program runs on: the folder or the storage
// the game's records go to. Each backend folder defines it; nullptr, with
// the reason, where there is none (no home folder, storage refused).
std::unique_ptr<TStore> CreateStore(std::string& error);
