#pragma once
#include <cstdint>
#include <map>
#include <poll.h>
#include <vector>

// What the event loop sleeps on while gamepads are connected. SDL reads a
// pad only when asked and offers no way to sleep until one reports, so the
// loop sleeps in the kernel on the pads' own device files (each opened a
// second time for this alone, so that what is read here takes nothing from
// SDL's reading), on the window system's connection, and on a wake-up that
// other threads set; it asks SDL to read the pads only when one of these
// says a pad has something to tell. A pad at rest then costs no wake-ups.
class TPadWait {
public:
    // How often a pad whose device cannot be waited on is read, once a
    // frame of a 60 Hz screen; and how long a wait that cannot see the
    // window system's events lasts at most.
    static constexpr int32_t kPollMs = 16;

    struct TResult {
        // The window system's connection has something to read.
        bool Display = false;
        // The pads are to be read: one reported, came or went, or Wake was called.
        bool Pads = false;
        friend bool operator==(const TResult&, const TResult&) = default;
    };

    TPadWait() = default;
    ~TPadWait();
    TPadWait(const TPadWait&) = delete;
    TPadWait& operator=(const TPadWait&) = delete;

    // Waits on the pad's device file, which it takes and closes; a pad
    // without one (fd -1) is read every kPollMs instead.
    void Add(int32_t pad, int fd);
    void Remove(int32_t pad);

    // Sleeps until displayFd (or nothing, if -1) can be read, a pad's device
    // reports or goes, Wake is called, or ms milliseconds pass (-1: no end).
    // What a device reported is read away here, so that it does not wake the
    // next wait as well; the wake-up is cleared.
    TResult Wait(int displayFd, int32_t ms);
    // The sleep Wait takes for ms: shorter where a pad is read on a timer or
    // the window system's events cannot be seen.
    int32_t Timeout(int displayFd, int32_t ms) const;

    // Ends a wait, or the next one, from any thread: for a pad that has no
    // device, as SDL's pads made in software, and for devices that come.
    static void Wake();

private:
    // Each pad's device file, or -1 where the pad is read on a timer. A pad
    // whose device went is no longer here.
    std::map<int32_t, int> fds_;
    // What each wait polls and the pad of each device among them, kept from
    // one wait to the next so that a pad's reports allocate nothing.
    std::vector<pollfd> polled_;
    std::vector<int32_t> polledPads_;
};
