/*
 * Keeps named files in one folder and hands failures back as text. Read takes only a plain file
 * within the caller's size limit. Write fills a side file and moves it over the real one, so a
 * failed write leaves the old contents in place, and SetAside renames a damaged file to a free
 * name. Read and Write take no lock themselves: a caller that reads, changes and writes back must
 * do it inside Locked to keep other copies of the game out.
 */
#include "TWin32Store.h"
#include "Utf16.h"
#include <windows.h>

namespace {

// The default argument is evaluated at the call, before FormatMessageW can change the last error.
// The line end and full stop are cut so that the text fits inside brackets; a code the system has
// no text for is given as its number.
std::string Reason(DWORD code = GetLastError())
{
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason = n && text ? Narrow(std::wstring(text, n)) : "error " + std::to_string(code);
    // FORMAT_MESSAGE_ALLOCATE_BUFFER makes Windows allocate the text, which the caller must free
    // with LocalFree.
    if (text)
        LocalFree(text);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.'))
        reason.pop_back();
    return reason;
}

// Closes the handle at the end of the scope. It must not be copied, or the handle would be closed
// twice.
struct THandle {
    HANDLE H;
    ~THandle()
    {
        if (H != INVALID_HANDLE_VALUE)
            CloseHandle(H);
    }
};

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

TWin32Store::TWin32Store(std::string folder) : folder_(std::move(folder)) {}

std::string TWin32Store::DataFolder(std::string& error)
{
    wchar_t path[MAX_PATH];
    const DWORD n = GetEnvironmentVariableW(L"APPDATA", path, MAX_PATH);
    // When the buffer is too small the call returns the size it needs and not a length, so only 1
    // to MAX_PATH - 1 means that path was filled.
    if (n == 0 || n >= MAX_PATH) {
        error = "no folder to keep scores in (APPDATA is not set)";
        return {};
    }
    return Narrow(std::wstring(path, n)) + "\\Stakora";
}

std::string TWin32Store::Where(const std::string& name) const { return folder_ + "\\" + name; }

TStoreRead TWin32Store::Read(const std::string& name, size_t maxBytes)
{
    TStoreRead read;
    const std::wstring path = Wide(Where(name));
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD code = GetLastError();
        // No file, or no folder yet, is no failure: the result goes back as it was constructed,
        // without an error text.
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND)
            return read;
        read.Status = TStoreRead::Unreadable;
        read.Error = "cannot be read (" + Reason(code) + ")";
        return read;
    }
    // From here on every early return reports Unreadable, except where the file turns out to be
    // missing after all.
    read.Status = TStoreRead::Unreadable;
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) {
        read.Error = "is not a file";
        return read;
    }
    // Writing is not shared, so the open fails while another program has the file open for
    // writing, and none can start writing during the read.
    const THandle file{CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (file.H == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        // The file went away between the look at its attributes and the open.
        if (code == ERROR_FILE_NOT_FOUND) {
            read.Status = TStoreRead::Missing;
            return read;
        }
        read.Error = "cannot be read (" + Reason(code) + ")";
        return read;
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.H, &size)) {
        read.Error = "cannot be read (" + Reason() + ")";
        return read;
    }
    if (uint64_t(size.QuadPart) > maxBytes) {
        read.Error = "is too large (" + std::to_string(size.QuadPart) + " bytes)";
        return read;
    }
    // One byte more than allowed, so that a file which grew after the size check is noticed: with
    // a limit of 100, reading 101 bytes means too large.
    std::string bytes(maxBytes + 1, '\0');
    size_t got = 0;
    while (got < bytes.size()) {
        DWORD n = 0;
        if (!ReadFile(file.H, bytes.data() + got, DWORD(bytes.size() - got), &n, nullptr)) {
            read.Error = "cannot be read (" + Reason() + ")";
            return read;
        }
        if (n == 0)
            break;
        got += n;
    }
    if (got > maxBytes) {
        read.Error = "is too large";
        return read;
    }
    bytes.resize(got);
    read.Status = TStoreRead::Read;
    read.Bytes = std::move(bytes);
    return read;
}

// Makes only the last folder of the path, so its parent must exist. A folder that is already there
// counts as success.
bool TWin32Store::MakeFolder(std::string& error)
{
    const std::wstring folder = Wide(folder_);
    if (CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS)
        return true;
    error = "cannot make the folder " + folder_ + " (" + Reason() + ")";
    return false;
}

namespace {

// Another copy of the game reading the file as it starts, without the lock,
// or a virus scanner looking at it, holds it open for a moment, and the
// replacing move is then refused; it goes through once they let go.
bool Replace(const std::wstring& next, const std::wstring& path)
{
    // At most 51 attempts with 50 waits of 10 ms between them, about half a second. Errors other
    // than these two end it at once, and the last error is left for Write to report.
    for (int tries = 0;; ++tries) {
        if (MoveFileExW(next.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD code = GetLastError();
        if (tries == 50 || (code != ERROR_ACCESS_DENIED && code != ERROR_SHARING_VIOLATION))
            return false;
        Sleep(10);
    }
}

}  // namespace

bool TWin32Store::Write(const std::string& name, const std::string& bytes, std::string& error)
{
    if (!MakeFolder(error))
        return false;
    const std::wstring path = Wide(Where(name));
    const std::wstring next = path + L".new";
    bool ok = false;
    {
        // The inner scope closes the file before the move. It is opened without sharing, so while
        // it was open neither the move nor the delete below could go through.
        const THandle file{CreateFileW(next.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                       nullptr)};
        if (file.H == INVALID_HANDLE_VALUE) {
            error = Reason();
            return false;
        }
        DWORD written = 0;
        // A short write counts as a failure, and the flush puts the bytes on the disk before they
        // replace the old file.
        ok = WriteFile(file.H, bytes.data(), DWORD(bytes.size()), &written, nullptr) && written == bytes.size() &&
             FlushFileBuffers(file.H);
        if (!ok)
            error = Reason();
    }
    if (ok && !Replace(next, path)) {
        error = Reason();
        ok = false;
    }
    // The reason is already in error, so the delete may change the last error.
    if (!ok)
        DeleteFileW(next.c_str());
    return ok;
}

bool TWin32Store::SetAside(const std::string& name, std::string& movedTo, std::string& error)
{
    const std::string path = Where(name);
    // For a file "scores" the names tried are "scores.damaged", "scores.2.damaged" and so on up to
    // "scores.100.damaged". Only a taken name leads on to the next; a move that fails ends the
    // search.
    for (int i = 1; i <= 100; ++i) {
        movedTo = i == 1 ? path + ".damaged" : path + "." + std::to_string(i) + ".damaged";
        if (Exists(Wide(movedTo)))
            continue;
        // Without MOVEFILE_REPLACE_EXISTING the move never goes over another
        // file.
        if (MoveFileExW(Wide(path).c_str(), Wide(movedTo).c_str(), MOVEFILE_WRITE_THROUGH))
            return true;
        error = Reason();
        return false;
    }
    error = "too many damaged copies beside it";
    return false;
}

// False means that work did not run. True means that it ran once, under the lock or, where the
// folder or lock file cannot be made, without one; whether work itself succeeded is for the caller
// to track.
bool TWin32Store::Locked(const std::function<void()>& work, std::string& error)
{
    std::string ignored;
    const bool made = MakeFolder(ignored);
    const std::wstring lock = Wide(Where(".lock"));
    // Everything is shared, so other copies can open the file too and then wait at the lock
    // instead of failing here.
    const THandle file{made ? CreateFileW(lock.c_str(), GENERIC_READ | GENERIC_WRITE,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr)
                            : INVALID_HANDLE_VALUE};
    const DWORD code = GetLastError();
    // A folder where no lock file can be made cannot be written either, so
    // there is nothing to wait for.
    if (file.H == INVALID_HANDLE_VALUE && made && code != ERROR_ACCESS_DENIED && code != ERROR_WRITE_PROTECT) {
        error = "cannot open " + Where(".lock") + " (" + Reason(code) + ")";
        return false;
    }
    // Without LOCKFILE_FAIL_IMMEDIATELY the call waits until the other holder lets go. The lock
    // covers one byte at offset 0, which may lie past the end of an empty file, and the unlock
    // must name the same range.
    OVERLAPPED at{};
    if (file.H != INVALID_HANDLE_VALUE && !LockFileEx(file.H, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &at)) {
        error = "cannot lock " + Where(".lock") + " (" + Reason() + ")";
        return false;
    }
    work();
    if (file.H != INVALID_HANDLE_VALUE)
        UnlockFileEx(file.H, 0, 1, 0, &at);
    return true;
}
