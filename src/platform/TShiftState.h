#pragma once
#include <cstdint>

// Modifier keys held with a key press.
enum TShiftFlag : uint8_t { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = uint8_t;
