#pragma once

// SDL wakes its own wait for events by sending an event to the game's window
// over a second connection to the X server. The last such event can reach the
// server after the first connection has destroyed the window at exit, and
// Xlib's default handler then ends the program with status 1 instead of 0.
// This handler lets that one harmless error pass and hands every other to the
// handler it replaces.
void InstallX11LateWakeupFilter();
