#include "TPosixStore.h"
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Reason() { return std::strerror(errno); }

// Closes a descriptor on every path out.
struct TFd {
    int Fd;
    ~TFd()
    {
        if (Fd >= 0)
            close(Fd);
    }
};

bool WriteAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

}  // namespace

TPosixStore::TPosixStore(std::string folder) : folder_(std::move(folder)) {}

std::string TPosixStore::DataFolder(std::string& error)
{
    // A relative path is not a place to keep anything, as it changes with
    // the folder the game is started from.
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/')
        return std::string(data) + "/stakora";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + "/.local/share/stakora";
    error = "no home folder to keep scores in (HOME is not set)";
    return {};
}

std::string TPosixStore::Where(const std::string& name) const { return folder_ + "/" + name; }

TStoreRead TPosixStore::Read(const std::string& name, size_t maxBytes)
{
    TStoreRead read;
    const TFd file{open(Where(name).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK)};
    if (file.Fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            read.Status = TStoreRead::Missing;
            return read;
        }
        read.Status = TStoreRead::Unreadable;
        read.Error = "cannot be read (" + Reason() + ")";
        return read;
    }
    read.Status = TStoreRead::Unreadable;
    struct stat st {};
    if (fstat(file.Fd, &st) != 0) {
        read.Error = "cannot be read (" + Reason() + ")";
        return read;
    }
    if (!S_ISREG(st.st_mode)) {
        read.Error = "is not a file";
        return read;
    }
    if (uint64_t(st.st_size) > maxBytes) {
        read.Error = "is too large (" + std::to_string(st.st_size) + " bytes)";
        return read;
    }
    // The size is read again from the file, which another program may be
    // writing to, so reading stops one byte past the limit.
    std::string bytes(maxBytes + 1, '\0');
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.Fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            read.Error = "cannot be read (" + Reason() + ")";
            return read;
        }
        if (n == 0)
            break;
        got += size_t(n);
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

bool TPosixStore::MakeFolder(std::string& error)
{
    for (size_t slash = 1; slash != std::string::npos;) {
        slash = folder_.find('/', slash + 1);
        const std::string part = folder_.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot make the folder " + part + " (" + Reason() + ")";
            return false;
        }
    }
    return true;
}

bool TPosixStore::Write(const std::string& name, const std::string& bytes, std::string& error)
{
    if (!MakeFolder(error))
        return false;
    // The lock is held, so no other copy writes the same new file.
    const std::string path = Where(name);
    const std::string next = path + ".new";
    const int fd = open(next.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = Reason();
        return false;
    }
    bool ok = WriteAll(fd, bytes) && fsync(fd) == 0;
    if (!ok)
        error = Reason();
    if (close(fd) != 0 && ok) {
        error = Reason();
        ok = false;
    }
    if (ok && rename(next.c_str(), path.c_str()) != 0) {
        error = Reason();
        ok = false;
    }
    if (!ok) {
        unlink(next.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const TFd folder{open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder.Fd >= 0)
        fsync(folder.Fd);
    return true;
}

bool TPosixStore::SetAside(const std::string& name, std::string& movedTo, std::string& error)
{
    const std::string path = Where(name);
    for (int i = 1; i <= 100; ++i) {
        movedTo = i == 1 ? path + ".damaged" : path + "." + std::to_string(i) + ".damaged";
        struct stat st {};
        if (lstat(movedTo.c_str(), &st) == 0)
            continue;
        if (rename(path.c_str(), movedTo.c_str()) == 0)
            return true;
        error = Reason();
        return false;
    }
    error = "too many damaged copies beside it";
    return false;
}

bool TPosixStore::Locked(const std::function<void()>& work, std::string& error)
{
    // The lock file is made with the folder, which is only asked for when
    // there is something to change.
    const std::string lock = Where(".lock");
    std::string ignored;
    const bool made = MakeFolder(ignored);
    const TFd fd{made ? open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600) : -1};
    // A folder that cannot be made, or a read-only one, cannot be written
    // either, so there is nothing to wait for: the work finds out for
    // itself and says so.
    if (fd.Fd < 0 && made && errno != EROFS && errno != EACCES) {
        error = "cannot open " + lock + " (" + Reason() + ")";
        return false;
    }
    if (fd.Fd >= 0) {
        while (flock(fd.Fd, LOCK_EX) != 0) {
            if (errno != EINTR) {
                error = "cannot lock " + lock + " (" + Reason() + ")";
                return false;
            }
        }
    }
    work();
    return true;
}
