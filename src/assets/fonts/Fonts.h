#pragma once
#include <cstdint>
#include <span>

// The TrueType fonts, built into the program.
std::span<const uint8_t> LiberationSansTtf();
std::span<const uint8_t> DejaVuSansCondensedTtf();
