#pragma once
#include <cstdint>

// Colours keep the 0x00BBGGRR order that the game's designed values
// (5460819 for the shadow frame) are written in; pixels are 0x00RRGGBB.
using TColor = uint32_t;

constexpr TColor RGB(uint8_t r, uint8_t g, uint8_t b)
{
    return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16);
}

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clSilver = RGB(192, 192, 192);
constexpr TColor clGray = RGB(128, 128, 128);
constexpr TColor clBlue = RGB(0, 0, 255);

using TPixel = uint32_t;

constexpr TPixel ColorToPixel(TColor c)
{
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

constexpr TColor PixelToColor(TPixel p)
{
    return RGB(uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p));
}

constexpr TPixel MakePixel(uint8_t r, uint8_t g, uint8_t b)
{
    return (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}
