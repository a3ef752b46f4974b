#pragma once
#include <cstdint>
#include <span>

// Tells the system that built-in bytes which have been decoded once will not
// be read again soon, so their pages need not stay resident. They remain
// readable: a later read brings them back from the program file.
void ForgetEmbedded(std::span<const uint8_t> bytes);
