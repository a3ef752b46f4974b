#pragma once
#include <cstdint>
#include <span>

// The pictures, built into the program from assets/.
std::span<const uint8_t> TileSheetBmp();
std::span<const uint8_t> TitleBmp();
std::span<const uint8_t> PanelJpeg();
std::span<const uint8_t> IconBmp();
