#include "TPadWait.h"
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// One pipe for the whole program, made at the first use: its read end wakes
// every wait, and anything may write to it.
struct TWakePipe {
    int Fd[2] = {-1, -1};
    TWakePipe()
    {
        if (pipe(Fd) != 0)
            return;
        for (const int fd : Fd) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
            fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    }
};

TWakePipe& WakePipe()
{
    static TWakePipe pipe;
    return pipe;
}

// Reads what is waiting, a bounded amount, so that a device that never
// stops reporting cannot hold the loop here; false when the device is gone.
bool Drain(int fd)
{
    char buffer[4096];
    for (int i = 0; i < 64; ++i) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0)
            continue;
        if (n < 0 && errno == EINTR)
            continue;
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
    return true;
}

}  // namespace

TPadWait::~TPadWait()
{
    for (const auto& [pad, fd] : fds_)
        if (fd >= 0)
            close(fd);
}

void TPadWait::Add(int32_t pad, int fd)
{
    Remove(pad);
    if (fd >= 0) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    fds_[pad] = fd;
}

void TPadWait::Remove(int32_t pad)
{
    const auto f = fds_.find(pad);
    if (f == fds_.end())
        return;
    if (f->second >= 0)
        close(f->second);
    fds_.erase(f);
}

int32_t TPadWait::Timeout(int displayFd, int32_t ms) const
{
    bool timed = displayFd < 0;
    for (const auto& [pad, fd] : fds_)
        timed = timed || fd < 0;
    if (!timed)
        return ms;
    return ms < 0 || ms > kPollMs ? kPollMs : ms;
}

TPadWait::TResult TPadWait::Wait(int displayFd, int32_t ms)
{
    std::vector<pollfd>& fds = polled_;
    std::vector<int32_t>& pads = polledPads_;
    fds.clear();
    pads.clear();
    fds.push_back({WakePipe().Fd[0], POLLIN, 0});
    if (displayFd >= 0)
        fds.push_back({displayFd, POLLIN, 0});
    const size_t first = fds.size();
    bool timed = false;
    for (const auto& [pad, fd] : fds_) {
        if (fd < 0) {
            timed = true;
            continue;
        }
        fds.push_back({fd, POLLIN, 0});
        pads.push_back(pad);
    }
    const int n = poll(fds.data(), nfds_t(fds.size()), Timeout(displayFd, ms));
    // A pad read on a timer is read whenever the loop wakes.
    TResult result{false, timed};
    if (n <= 0)
        return result;
    if (fds[0].revents) {
        Drain(fds[0].fd);
        result.Pads = true;
    }
    if (displayFd >= 0 && fds[1].revents)
        result.Display = true;
    for (size_t i = first; i < fds.size(); ++i) {
        const short revents = fds[i].revents;
        if (!revents)
            continue;
        result.Pads = true;
        // A device pulled out stays readable for ever; it is closed here, and
        // SDL, reading its own file, learns that the pad went.
        if ((revents & (POLLHUP | POLLERR | POLLNVAL)) || !Drain(fds[i].fd)) {
            const int32_t pad = pads[i - first];
            if (!(revents & POLLNVAL))
                close(fds_[pad]);
            fds_.erase(pad);
        }
    }
    return result;
}

void TPadWait::Wake()
{
    const char byte = 0;
    // A full pipe is a wake-up already set.
    (void)!write(WakePipe().Fd[1], &byte, 1);
}
