/*
 * Swaps Xlib's I/O error handler for one that uses bare write and _exit, bypassing stdio and exit
 * handlers.
 */
#include "X11DisplayLoss.h"
#include <X11/Xlib.h>
#include <unistd.h>

void InstallX11DisplayLossHandler() { XSetIOErrorHandler(&ExitOnLostDisplay); }

int ExitOnLostDisplay(_XDisplay*)
{
    static constexpr char kLine[] = "stakora: lost the connection to the display\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kLine, sizeof kLine - 1);
    _exit(1);
}
