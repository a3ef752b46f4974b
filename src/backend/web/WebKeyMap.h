#pragma once
#include <cstdint>
#include <string_view>

// The game's key code for a browser's key event: keyCode already is the
// virtual-key code the game uses, and the physical key's code stands in
// where a browser leaves keyCode at 0. 0 when the game has no code for it.
uint16_t VirtualKeyFromBrowser(uint32_t keyCode, std::string_view code);

// Whether the game acts on the key; only those are kept from the browser,
// so that F5, F11, Tab and the like still do what the browser does.
bool IsGameKey(uint16_t key);
