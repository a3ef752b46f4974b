#pragma once
#include <cstdint>

// The game's key codes are the Windows virtual-key codes, so that the Windows
// backend hands its keys over as they come and every other backend maps to
// these. The names follow that platform's; letters and digits are their own
// upper-case characters there.
inline constexpr uint16_t vkBack = 8;
inline constexpr uint16_t vkTab = 9;
inline constexpr uint16_t vkClear = 12;
inline constexpr uint16_t vkReturn = 13;
inline constexpr uint16_t vkShift = 16;
inline constexpr uint16_t vkControl = 17;
inline constexpr uint16_t vkMenu = 18;  // Alt
inline constexpr uint16_t vkPause = 19;
inline constexpr uint16_t vkCapital = 20;  // Caps Lock
inline constexpr uint16_t vkEscape = 27;
inline constexpr uint16_t vkSpace = 32;
inline constexpr uint16_t vkPrior = 33;  // Page Up
inline constexpr uint16_t vkNext = 34;   // Page Down
inline constexpr uint16_t vkEnd = 35;
inline constexpr uint16_t vkHome = 36;
inline constexpr uint16_t vkLeft = 37;
inline constexpr uint16_t vkUp = 38;
inline constexpr uint16_t vkRight = 39;
inline constexpr uint16_t vkDown = 40;
inline constexpr uint16_t vkInsert = 45;
inline constexpr uint16_t vkDelete = 46;
inline constexpr uint16_t vk0 = '0';
inline constexpr uint16_t vk1 = '1';
inline constexpr uint16_t vk2 = '2';
inline constexpr uint16_t vk3 = '3';
inline constexpr uint16_t vk9 = '9';
inline constexpr uint16_t vkA = 'A';
inline constexpr uint16_t vkP = 'P';
inline constexpr uint16_t vkQ = 'Q';
inline constexpr uint16_t vkZ = 'Z';
inline constexpr uint16_t vkLWin = 91;
inline constexpr uint16_t vkRWin = 92;
inline constexpr uint16_t vkApps = 93;  // the Menu key
inline constexpr uint16_t vkNumpad0 = 96;
inline constexpr uint16_t vkNumpad9 = 105;
inline constexpr uint16_t vkMultiply = 106;
inline constexpr uint16_t vkAdd = 107;
inline constexpr uint16_t vkSubtract = 109;
inline constexpr uint16_t vkDecimal = 110;
inline constexpr uint16_t vkDivide = 111;
inline constexpr uint16_t vkF1 = 112;
inline constexpr uint16_t vkF10 = 121;
inline constexpr uint16_t vkF12 = 123;
inline constexpr uint16_t vkF13 = 124;
inline constexpr uint16_t vkF24 = 135;
inline constexpr uint16_t vkNumLock = 144;
inline constexpr uint16_t vkScroll = 145;
// The punctuation keys; which character each carries depends on the layout.
inline constexpr uint16_t vkOem1 = 186;       // ;: on a US board
inline constexpr uint16_t vkOemPlus = 187;    // =+
inline constexpr uint16_t vkOemComma = 188;   // ,<
inline constexpr uint16_t vkOemMinus = 189;   // -_
inline constexpr uint16_t vkOemPeriod = 190;  // .>
inline constexpr uint16_t vkOem2 = 191;       // /?
inline constexpr uint16_t vkOem3 = 192;       // `~
inline constexpr uint16_t vkOem4 = 219;       // [{
inline constexpr uint16_t vkOem5 = 220;       // \|
inline constexpr uint16_t vkOem6 = 221;       // ]}
inline constexpr uint16_t vkOem7 = 222;       // '"
inline constexpr uint16_t vkOem8 = 223;
inline constexpr uint16_t vkOem102 = 226;  // the extra key beside left Shift on ISO boards
