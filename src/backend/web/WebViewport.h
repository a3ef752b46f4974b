#pragma once
#include "TScreen.h"

// The browser's viewport, which the page's canvas covers: in CSS pixels, and
// in device pixels (CSS pixels times devicePixelRatio), the game's screen.
TScreen CssViewport();
TScreen DeviceViewport();
