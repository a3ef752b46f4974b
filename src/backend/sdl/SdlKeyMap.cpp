#include "SdlKeyMap.h"
#include "KeyCodes.h"

namespace {

struct PlacedKey {
    SDL_Scancode Scancode;
    uint16_t Key;
};

constexpr PlacedKey kFixed[] = {
    {SDL_SCANCODE_RETURN, vkReturn},
    {SDL_SCANCODE_RETURN2, vkReturn},
    {SDL_SCANCODE_KP_ENTER, vkReturn},
    {SDL_SCANCODE_ESCAPE, vkEscape},
    {SDL_SCANCODE_SPACE, vkSpace},
    {SDL_SCANCODE_BACKSPACE, vkBack},
    {SDL_SCANCODE_TAB, vkTab},
    {SDL_SCANCODE_PAUSE, vkPause},
    {SDL_SCANCODE_CAPSLOCK, vkCapital},
    {SDL_SCANCODE_NUMLOCKCLEAR, vkNumLock},
    {SDL_SCANCODE_SCROLLLOCK, vkScroll},
    {SDL_SCANCODE_PAGEUP, vkPrior},
    {SDL_SCANCODE_PAGEDOWN, vkNext},
    {SDL_SCANCODE_END, vkEnd},
    {SDL_SCANCODE_HOME, vkHome},
    {SDL_SCANCODE_INSERT, vkInsert},
    {SDL_SCANCODE_DELETE, vkDelete},
    {SDL_SCANCODE_LEFT, vkLeft},
    {SDL_SCANCODE_UP, vkUp},
    {SDL_SCANCODE_RIGHT, vkRight},
    {SDL_SCANCODE_DOWN, vkDown},
    // Windows reports a modifier pressed alone as a key of its own.
    {SDL_SCANCODE_LSHIFT, vkShift},
    {SDL_SCANCODE_RSHIFT, vkShift},
    {SDL_SCANCODE_LCTRL, vkControl},
    {SDL_SCANCODE_RCTRL, vkControl},
    {SDL_SCANCODE_LALT, vkMenu},
    {SDL_SCANCODE_RALT, vkMenu},
    {SDL_SCANCODE_LGUI, vkLWin},
    {SDL_SCANCODE_RGUI, vkRWin},
    {SDL_SCANCODE_APPLICATION, vkApps},
    {SDL_SCANCODE_KP_MULTIPLY, vkMultiply},
    {SDL_SCANCODE_KP_PLUS, vkAdd},
    {SDL_SCANCODE_KP_MINUS, vkSubtract},
    {SDL_SCANCODE_KP_DIVIDE, vkDivide},
    // Windows gives the extra key of ISO boards its own code whatever it carries.
    {SDL_SCANCODE_NONUSBACKSLASH, vkOem102},
};

// With NumLock off Windows turns the keypad into the navigation keys.
struct KeypadKey {
    SDL_Scancode Scancode;
    uint16_t NumLockOn;
    uint16_t NumLockOff;
};

constexpr KeypadKey kKeypad[] = {
    {SDL_SCANCODE_KP_0, vkNumpad0, vkInsert}, {SDL_SCANCODE_KP_1, vkNumpad1, vkEnd},
    {SDL_SCANCODE_KP_2, vkNumpad2, vkDown},   {SDL_SCANCODE_KP_3, vkNumpad3, vkNext},
    {SDL_SCANCODE_KP_4, vkNumpad4, vkLeft},   {SDL_SCANCODE_KP_5, vkNumpad5, vkClear},
    {SDL_SCANCODE_KP_6, vkNumpad6, vkRight},  {SDL_SCANCODE_KP_7, vkNumpad7, vkHome},
    {SDL_SCANCODE_KP_8, vkNumpad8, vkUp},     {SDL_SCANCODE_KP_9, vkNumpad9, vkPrior},
    {SDL_SCANCODE_KP_PERIOD, vkDecimal, vkDelete},
};

struct CharacterKey {
    SDL_Keycode Keycode;
    uint16_t Key;
};

// Windows names the punctuation keys after the character they carry: the
// four of + , - . on every layout, the others as a US board carries them,
// so that Dvorak's and Colemak's keys move their codes with their
// characters. Windows gives the eighth code to the French layout's ! key.
constexpr CharacterKey kPunctuation[] = {
    {SDLK_SEMICOLON, vkOem1},     {SDLK_EQUALS, vkOemPlus},     {SDLK_PLUS, vkOemPlus},
    {SDLK_COMMA, vkOemComma},     {SDLK_MINUS, vkOemMinus},     {SDLK_PERIOD, vkOemPeriod},
    {SDLK_SLASH, vkOem2},         {SDLK_BACKQUOTE, vkOem3},     {SDLK_LEFTBRACKET, vkOem4},
    {SDLK_BACKSLASH, vkOem5},     {SDLK_RIGHTBRACKET, vkOem6},  {SDLK_QUOTE, vkOem7},
    {SDLK_EXCLAIM, vkOem8},
};

// A character Windows has no code of its own for, such as a letter with an
// accent or one of another script, keeps the code of the key's place.
constexpr PlacedKey kPunctuationPlaces[] = {
    {SDL_SCANCODE_SEMICOLON, vkOem1},     {SDL_SCANCODE_EQUALS, vkOemPlus},
    {SDL_SCANCODE_COMMA, vkOemComma},     {SDL_SCANCODE_MINUS, vkOemMinus},
    {SDL_SCANCODE_PERIOD, vkOemPeriod},   {SDL_SCANCODE_SLASH, vkOem2},
    {SDL_SCANCODE_GRAVE, vkOem3},         {SDL_SCANCODE_LEFTBRACKET, vkOem4},
    {SDL_SCANCODE_BACKSLASH, vkOem5},     {SDL_SCANCODE_NONUSHASH, vkOem5},
    {SDL_SCANCODE_RIGHTBRACKET, vkOem6},  {SDL_SCANCODE_APOSTROPHE, vkOem7},
};

}  // namespace

uint16_t VirtualKeyFromSdl(SDL_Scancode scancode, SDL_Keycode keycode, uint16_t modifiers)
{
    for (const PlacedKey& k : kFixed)
        if (k.Scancode == scancode)
            return k.Key;
    for (const KeypadKey& k : kKeypad)
        if (k.Scancode == scancode)
            return (modifiers & KMOD_NUM) ? k.NumLockOn : k.NumLockOff;
    // The digit row gives its digits on every layout, AZERTY's too. SDL
    // numbers it 1..9, 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0)
        return uint16_t(vk0 + (scancode - SDL_SCANCODE_1 + 1) % 10);
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return uint16_t(vkF1 + (scancode - SDL_SCANCODE_F1));
    if (scancode >= SDL_SCANCODE_F13 && scancode <= SDL_SCANCODE_F24)
        return uint16_t(vkF13 + (scancode - SDL_SCANCODE_F13));
    if (keycode >= SDLK_a && keycode <= SDLK_z)
        return uint16_t(vkA + (keycode - SDLK_a));
    for (const CharacterKey& k : kPunctuation)
        if (k.Keycode == keycode)
            return k.Key;
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return uint16_t(vkA + (scancode - SDL_SCANCODE_A));
    for (const PlacedKey& k : kPunctuationPlaces)
        if (k.Scancode == scancode)
            return k.Key;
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
