#include "ForgetBuiltIn.h"

// Where the system has no way to be told, the pages simply stay.
void ForgetBuiltIn(std::span<const uint8_t>) {}
