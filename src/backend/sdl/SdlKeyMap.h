#pragma once
#include "TShiftState.h"
#include <SDL_keyboard.h>
#include <cstdint>

// The Windows virtual-key code of an SDL key press: the code Windows gives
// the same key on the same layout. Letters and punctuation follow the
// layout's character (SDL's keycode), so Dvorak's apostrophe key is no Q;
// digits and every key without a character follow the key's place (SDL's
// scancode), and so does a letter of a layout that is not Latin. The keypad
// reads NumLock from the modifiers. Returns 0 for a key Windows gives no
// code for.
uint16_t VirtualKeyFromSdl(SDL_Scancode scancode, SDL_Keycode keycode, uint16_t modifiers);

TShiftState ShiftStateFromSdl(uint16_t modifiers);
