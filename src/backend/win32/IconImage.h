#pragma once
#include "TBitmap.h"
#include <cstdint>
#include <vector>

// A picture in the form Windows keeps icons in: a 32-bit bottom-up DIB of
// twice the height, then the one-bit mask. Pictures without alpha are opaque.
std::vector<uint8_t> IconImage(const TBitmap& picture);
// An .ico file holding that one image, for the program's resources.
std::vector<uint8_t> IcoFile(const TBitmap& picture);
