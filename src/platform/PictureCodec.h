#pragma once
#include "TBitmap.h"
#include <cstdint>
#include <span>

// Decoders for the pictures the program carries. Each fills the bitmap and
// returns true, or leaves it untouched and returns false on a malformed file.
bool LoadBmp(std::span<const uint8_t> file, TBitmap& out);
bool LoadJpeg(std::span<const uint8_t> file, TBitmap& out);

// The same for pictures built into the program, which are decoded once:
// afterwards the encoded bytes' pages need not stay resident. They remain
// readable, as a later read brings them back from the program file.
bool LoadBuiltInBmp(std::span<const uint8_t> file, TBitmap& out);
bool LoadBuiltInJpeg(std::span<const uint8_t> file, TBitmap& out);
