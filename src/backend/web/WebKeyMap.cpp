/*
 * Translates a browser's key event into the game's key code and tells which codes the game acts
 * on. A numeric code from 1 to 255 wins; otherwise the key's name is tried as a letter, as a digit
 * and then in a short table.
 */
#include "WebKeyMap.h"
#include "KeyCodes.h"
#include <array>
#include <utility>

uint16_t VirtualKeyFromBrowser(uint32_t keyCode, std::string_view code)
{
    if (keyCode > 0 && keyCode < 256)
        return uint16_t(keyCode);
    // A letter's or digit's virtual-key code is its ASCII character, so "KeyP" gives 'P', 0x50,
    // and "Digit1" gives '1', 0x31.
    if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z')
        return uint16_t(code[3]);
    if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9')
        return uint16_t(code[5]);
    static constexpr std::array<std::pair<std::string_view, uint16_t>, 8> named{{
        {"ArrowLeft", vkLeft},
        {"ArrowRight", vkRight},
        {"ArrowUp", vkUp},
        {"ArrowDown", vkDown},
        {"Space", vkSpace},
        {"Enter", vkReturn},
        {"NumpadEnter", vkReturn},
        {"Escape", vkEscape},
    }};
    for (const auto& [name, key] : named)
        if (name == code)
            return key;
    return 0;
}

bool IsGameKey(uint16_t key)
{
    switch (key) {
    case vkLeft:
    case vkRight:
    case vkUp:
    case vkDown:
    case vkSpace:
    case vkReturn:
    case vkEscape:
    case vkP:
    case vkQ:
    case vk1:
    case vk2:
    case vk3:
        return true;
    default:
        return false;
    }
}
