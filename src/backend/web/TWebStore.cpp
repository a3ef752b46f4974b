/*
 * Keeps named records as localStorage strings, converting between UTF-8 bytes and JavaScript text.
 * Small JavaScript functions catch the storage's exceptions and return codes, which the methods
 * turn into statuses and error texts. Reading takes two calls, one for the length and one for the
 * copy, so that the size limit is checked before memory is allocated.
 */
#include "TWebStore.h"
#include <emscripten.h>

namespace {

// Each returns -1 where the storage refused, and the readers the length in
// bytes of the value, or -2 for none.
EM_JS(int, StoreAvailable, (), {
    try {
        const s = window.localStorage;
        // A trial write is needed because storage can be present and still refuse to store.
        s.setItem("stakora/.probe", "1");
        s.removeItem("stakora/.probe");
        return 1;
    } catch (e) {
        return 0;
    }
});

EM_JS(int, StoreLength, (const char* key), {
    try {
        const v = window.localStorage.getItem(UTF8ToString(key));
        return v === null ? -2 : lengthBytesUTF8(v);
    } catch (e) {
        return -1;
    }
});

EM_JS(int, StoreCopy, (const char* key, char* into, int size), {
    try {
        const v = window.localStorage.getItem(UTF8ToString(key));
        if (v === null)
            return -2;
        // The result excludes the terminating zero, which does take up one byte of size.
        return stringToUTF8(v, into, size);
    } catch (e) {
        return -1;
    }
});

EM_JS(int, StoreSet, (const char* key, const char* value, int size), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value, size));
        return 1;
    } catch (e) {
        return -1;
    }
});

EM_JS(int, StoreMove, (const char* from, const char* to), {
    try {
        const s = window.localStorage;
        const v = s.getItem(UTF8ToString(from));
        if (v === null)
            return -2;
        // An occupied target is left alone, and 0 tells the caller to try another name.
        if (s.getItem(UTF8ToString(to)) !== null)
            return 0;
        // Written before the source is removed: if the storage is full, this throws and the
        // original stays.
        s.setItem(UTF8ToString(to), v);
        s.removeItem(UTF8ToString(from));
        return 1;
    } catch (e) {
        return -1;
    }
});

std::string Key(const std::string& name) { return "stakora/" + name; }

}  // namespace

bool TWebStore::Available() { return StoreAvailable() == 1; }

std::string TWebStore::Where(const std::string& name) const { return "localStorage " + Key(name); }

TStoreRead TWebStore::Read(const std::string& name, size_t maxBytes)
{
    TStoreRead read;
    const std::string key = Key(name);
    const int length = StoreLength(key.c_str());
    if (length == -2)
        return read;
    // Set ahead of the checks, so each early return below reports a failure; a missing record has
    // already returned with the default status.
    read.Status = TStoreRead::Unreadable;
    if (length < 0) {
        read.Error = "cannot be read (storage refused)";
        return read;
    }
    if (size_t(length) > maxBytes) {
        read.Error = "is too large (" + std::to_string(length) + " bytes)";
        return read;
    }
    // One byte more for the terminator: a 5-byte value needs a buffer of 6, cut back to 5 below.
    std::string bytes(size_t(length) + 1, '\0');
    const int copied = StoreCopy(key.c_str(), bytes.data(), int(bytes.size()));
    if (copied < 0 || copied > length) {
        read.Error = "cannot be read (storage refused)";
        return read;
    }
    bytes.resize(size_t(copied));
    read.Status = TStoreRead::Read;
    read.Bytes = std::move(bytes);
    return read;
}

bool TWebStore::Write(const std::string& name, const std::string& bytes, std::string& error)
{
    if (StoreSet(Key(name).c_str(), bytes.data(), int(bytes.size())) == 1)
        return true;
    error = "storage refused or full";
    return false;
}

bool TWebStore::SetAside(const std::string& name, std::string& movedTo, std::string& error)
{
    for (int i = 1; i <= 100; ++i) {
        // For a record "x" the names tried are "x.damaged", "x.2.damaged" and so on up to
        // "x.100.damaged".
        const std::string to = name + (i == 1 ? "" : "." + std::to_string(i)) + ".damaged";
        const int moved = StoreMove(Key(name).c_str(), Key(to).c_str());
        if (moved == 0)
            continue;
        movedTo = Where(to);
        // A record that no longer exists needs no moving, so -2 counts as success too.
        if (moved == 1 || moved == -2)
            return true;
        error = "storage refused";
        return false;
    }
    error = "too many damaged copies beside it";
    return false;
}

// The page's code runs on one thread, and every change reads the record
// afresh in the same turn of the event loop as it writes it, so no other
// tab's change can come in between.
bool TWebStore::Locked(const std::function<void()>& work, std::string&)
{
    work();
    return true;
}
