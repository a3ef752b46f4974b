#pragma once
#include "TPoint.h"
#include <array>

// The cells of each kind's bricks inside its box, in brick order; (0, 0) is empty.
using TShapeCells = std::array<TPoint, 5>;
extern const std::array<TShapeCells, 11> ShapeTable;
