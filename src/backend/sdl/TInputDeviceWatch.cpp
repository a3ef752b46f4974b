#include "TInputDeviceWatch.h"
#include <iterator>
#include <utility>
#ifdef __linux__
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>
#endif

TInputDeviceWatch::TInputDeviceWatch(std::function<void()> changed) : changed_(std::move(changed))
{
#ifdef __linux__
    inotify_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotify_ < 0)
        return;
    // A machine without the folder has no input devices to plug in.
    if (inotify_add_watch(inotify_, "/dev/input", IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_TO) < 0 ||
        pipe2(stop_, O_CLOEXEC) != 0) {
        close(inotify_);
        inotify_ = -1;
        return;
    }
    thread_ = std::thread([this] { Watch(); });
#endif
}

TInputDeviceWatch::~TInputDeviceWatch()
{
#ifdef __linux__
    if (thread_.joinable()) {
        const char stop = 0;
        (void)!write(stop_[1], &stop, 1);
        thread_.join();
    }
    for (int fd : {inotify_, stop_[0], stop_[1]})
        if (fd >= 0)
            close(fd);
#endif
}

void TInputDeviceWatch::Watch()
{
#ifdef __linux__
    // The system announces a device a little after making its node, and SDL
    // takes it only then; after a change the game is woken again a few times
    // over the next two seconds, so that it never waits for the player's
    // next key to see the pad.
    static constexpr int kAgainMs[] = {100, 400, 1500};
    size_t again = std::size(kAgainMs);
    for (;;) {
        pollfd fds[2] = {{stop_[0], POLLIN, 0}, {inotify_, POLLIN, 0}};
        const int n = poll(fds, 2, again < std::size(kAgainMs) ? kAgainMs[again] : -1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 || fds[0].revents)
            return;
        if (n > 0) {
            char buffer[4096];
            while (read(inotify_, buffer, sizeof buffer) > 0) {
            }
            again = 0;
        } else {
            ++again;
        }
        changed_();
    }
#endif
}
