#include "X11DisplayLoss.h"
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>
// Xlib's macros (None, Bool, Status) clash with Google Test's names, so it comes last.
#include <X11/Xlib.h>

namespace {

// Stands for the static destructors that must not run once the display is gone.
void SayExitHandlersRan() { std::fputs("exit handlers ran\n", stderr); }

// In 64 bits, as padding asks for more bytes than a 32-bit value has.
void Put(std::vector<uint8_t>& out, uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
}

// The least an X server says to a client that connects: one 640 x 480 screen
// of depth 24 with one true-colour visual, in the client's little-endian
// byte order.
std::vector<uint8_t> SetupReply()
{
    std::vector<uint8_t> r;
    Put(r, 1, 1);   // success
    Put(r, 0, 1);
    Put(r, 11, 2);  // protocol 11.0
    Put(r, 0, 2);
    Put(r, (32 + 12 + 8 + 40 + 8 + 24) / 4, 2);
    Put(r, 1, 4);           // release
    Put(r, 0x200000, 4);    // resource ids
    Put(r, 0x1FFFFF, 4);
    Put(r, 0, 4);           // motion buffer
    Put(r, 12, 2);          // vendor's length
    Put(r, 65535, 2);       // longest request
    Put(r, 1, 1);           // screens
    Put(r, 1, 1);           // pixmap formats
    Put(r, 0, 1);           // image byte order: least significant first
    Put(r, 0, 1);
    Put(r, 32, 1);
    Put(r, 32, 1);
    Put(r, 8, 1);           // keycodes
    Put(r, 255, 1);
    Put(r, 0, 4);
    for (char c : std::string("stakora test"))
        Put(r, uint8_t(c), 1);
    Put(r, 24, 1);  // format: depth, bits per pixel, scanline pad
    Put(r, 32, 1);
    Put(r, 32, 1);
    Put(r, 0, 5);
    Put(r, 0x100, 4);  // screen: root window, colormap, white, black, event mask
    Put(r, 0x20, 4);
    Put(r, 0xFFFFFF, 4);
    Put(r, 0, 4);
    Put(r, 0, 4);
    Put(r, 640, 2);
    Put(r, 480, 2);
    Put(r, 170, 2);
    Put(r, 128, 2);
    Put(r, 1, 2);
    Put(r, 1, 2);
    Put(r, 0x21, 4);  // root visual
    Put(r, 0, 1);
    Put(r, 0, 1);
    Put(r, 24, 1);
    Put(r, 1, 1);   // depths
    Put(r, 24, 1);  // depth: depth, visuals
    Put(r, 0, 1);
    Put(r, 1, 2);
    Put(r, 0, 4);
    Put(r, 0x21, 4);  // visual: id, true colour, bits per channel, entries, masks
    Put(r, 4, 1);
    Put(r, 8, 1);
    Put(r, 256, 2);
    Put(r, 0xFF0000, 4);
    Put(r, 0x00FF00, 4);
    Put(r, 0x0000FF, 4);
    Put(r, 0, 4);
    return r;
}

bool ReadAll(int fd, uint8_t* p, std::size_t n)
{
    while (n > 0) {
        const ssize_t got = read(fd, p, n);
        if (got <= 0)
            return false;
        p += got;
        n -= std::size_t(got);
    }
    return true;
}

// An X server that lets one client connect and then goes away, as a server
// that is shut down or a display whose network drops does. It listens on the
// abstract socket of a free display number, so it needs no files and meets
// no other server.
class VanishingXServer {
public:
    VanishingXServer()
    {
        for (int display = 5000 + getpid() % 4000; display < 9999 && name_.empty(); ++display) {
            listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            const std::string path = "/tmp/.X11-unix/X" + std::to_string(display);
            path.copy(addr.sun_path + 1, path.size());
            const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + path.size());
            if (bind(listener_, reinterpret_cast<sockaddr*>(&addr), length) == 0 && listen(listener_, 1) == 0)
                name_ = ":" + std::to_string(display);
            else
                close(listener_);
        }
    }

    const std::string& Name() const { return name_; }

    // Answers one client's setup and closes the connection.
    void ServeOne()
    {
        const int client = accept(listener_, nullptr, nullptr);
        close(listener_);
        uint8_t head[12];
        if (client >= 0 && ReadAll(client, head, sizeof head)) {
            const auto padded = [](unsigned n) { return (n + 3) / 4 * 4; };
            std::vector<uint8_t> auth(padded(head[6] | head[7] << 8) + padded(head[8] | head[9] << 8));
            if (ReadAll(client, auth.data(), auth.size())) {
                const std::vector<uint8_t> reply = SetupReply();
                [[maybe_unused]] const ssize_t written = write(client, reply.data(), reply.size());
            }
        }
        close(client);
    }

private:
    int listener_ = -1;
    std::string name_;
};

// A real connection to a server that goes away: the program ends at once with
// status 1 and its one line, instead of Xlib's own lines and exit(), whose
// exit handlers would wait for the server that is gone.
TEST(X11DisplayLossTest, ALostConnectionEndsTheProgramWithStatusOneAndOneLine)
{
    EXPECT_EXIT(
        {
            // A watchdog: a client that waits forever fails the test.
            alarm(30);
            VanishingXServer server;
            if (server.Name().empty()) {
                std::fputs("no display number to listen on\n", stderr);
                std::exit(2);
            }
            std::thread serve([&] { server.ServeOne(); });
            std::atexit(SayExitHandlersRan);
            InstallX11DisplayLossHandler();
            Display* display = XOpenDisplay(server.Name().c_str());
            if (display)
                XSync(display, False);
            std::fputs(display ? "the lost connection went unnoticed\n" : "the server could not be reached\n",
                       stderr);
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "^stakora: lost the connection to the display\n$");
}

TEST(X11DisplayLossTest, ExitsWithStatusOneAndOneLineWithoutRunningExitHandlers)
{
    EXPECT_EXIT(
        {
            std::atexit(SayExitHandlersRan);
            ExitOnLostDisplay(nullptr);
        },
        ::testing::ExitedWithCode(1), "^stakora: lost the connection to the display\n$");
}

}  // namespace
