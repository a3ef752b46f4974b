#pragma once
#include "TShiftState.h"
#include <SDL_keyboard.h>
#include <cstdint>

// Windows virtual-key codes for SDL key presses. Keys are named by where
// they sit, so the game's digit and arrow keys work on every layout; letters
// follow their label. Returns 0 for a key the game has no code for.
uint16_t VirtualKeyFromSdl(SDL_Scancode scancode, SDL_Keycode keycode);

TShiftState ShiftStateFromSdl(uint16_t modifiers);
