#pragma once
#include <cstdint>
#include <span>

// Tells the system that bytes built into the program, once decoded, will not
// be read again soon, so their pages need not stay resident. They remain
// readable: a later read brings them back from the program file. Only for
// bytes of the program file itself; heap memory would lose its contents.
void ForgetBuiltIn(std::span<const uint8_t> bytes);
