#include "SdlKeyMap.h"

namespace {

struct KeyCode {
    SDL_Scancode Scancode;
    uint16_t Key;
};

constexpr KeyCode kFixed[] = {
    {SDL_SCANCODE_RETURN, 13}, {SDL_SCANCODE_RETURN2, 13}, {SDL_SCANCODE_KP_ENTER, 13},
    {SDL_SCANCODE_ESCAPE, 27}, {SDL_SCANCODE_SPACE, 32},   {SDL_SCANCODE_BACKSPACE, 8},
    {SDL_SCANCODE_TAB, 9},     {SDL_SCANCODE_PAUSE, 19},   {SDL_SCANCODE_CAPSLOCK, 20},
    {SDL_SCANCODE_PAGEUP, 33}, {SDL_SCANCODE_PAGEDOWN, 34}, {SDL_SCANCODE_END, 35},
    {SDL_SCANCODE_HOME, 36},   {SDL_SCANCODE_INSERT, 45},  {SDL_SCANCODE_DELETE, 46},
    {SDL_SCANCODE_LEFT, 37},   {SDL_SCANCODE_UP, 38},      {SDL_SCANCODE_RIGHT, 39},
    {SDL_SCANCODE_DOWN, 40},
    // Windows reports a modifier pressed alone as a key of its own.
    {SDL_SCANCODE_LSHIFT, 16}, {SDL_SCANCODE_RSHIFT, 16},  {SDL_SCANCODE_LCTRL, 17},
    {SDL_SCANCODE_RCTRL, 17},  {SDL_SCANCODE_LALT, 18},    {SDL_SCANCODE_RALT, 18},
    {SDL_SCANCODE_KP_MULTIPLY, 106}, {SDL_SCANCODE_KP_PLUS, 107},   {SDL_SCANCODE_KP_MINUS, 109},
    {SDL_SCANCODE_KP_PERIOD, 110},   {SDL_SCANCODE_KP_DIVIDE, 111},
};

}  // namespace

uint16_t VirtualKeyFromSdl(SDL_Scancode scancode, SDL_Keycode keycode)
{
    for (const KeyCode& k : kFixed)
        if (k.Scancode == scancode)
            return k.Key;
    // SDL numbers the digit row 1..9, 0, and the keypad the same way.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0)
        return uint16_t('0' + (scancode - SDL_SCANCODE_1 + 1) % 10);
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_0)
        return uint16_t(96 + (scancode - SDL_SCANCODE_KP_1 + 1) % 10);
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return uint16_t(112 + (scancode - SDL_SCANCODE_F1));
    if (keycode >= SDLK_a && keycode <= SDLK_z)
        return uint16_t('A' + (keycode - SDLK_a));
    // A layout without Latin letters: name the key after its place on a US board.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return uint16_t('A' + (scancode - SDL_SCANCODE_A));
    return 0;
}

TShiftState ShiftStateFromSdl(uint16_t modifiers)
{
    TShiftState shift = 0;
    if (modifiers & KMOD_SHIFT)
        shift |= ssShift;
    if (modifiers & KMOD_ALT)
        shift |= ssAlt;
    if (modifiers & KMOD_CTRL)
        shift |= ssCtrl;
    return shift;
}
