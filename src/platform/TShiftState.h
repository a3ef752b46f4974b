#pragma once
#include <cstdint>

// Modifier keys held with a key press, and whether the press is one the
// platform repeats while the key stays down.
enum TShiftFlag : uint8_t { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssRepeat = 8 };
using TShiftState = uint8_t;
