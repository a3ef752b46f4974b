#pragma once

struct _XDisplay;

// Xlib's own handler for a lost connection calls exit(), and the static
// destructors that exit() runs then destroy the SDL window, which waits
// forever for a reply from a server that is gone. This one ends the program
// at once instead.

// Makes ExitOnLostDisplay Xlib's handler for a lost connection to the X server.
void InstallX11DisplayLossHandler();

// Writes one line to stderr and ends the process with status 1, running no
// exit handlers and no destructors. Never returns.
[[noreturn]] int ExitOnLostDisplay(_XDisplay* display);
