#pragma once
#include "TRect.h"
#include "TScreen.h"
#include "TSmallScreenFit.h"
#include <optional>

// The browser's viewport, which the page's canvas covers: its size in CSS
// pixels, and the part of it clear of notches and rounded corners in whole
// device pixels (CSS pixels times devicePixelRatio), which is the game's
// screen.
struct TWebViewport {
    TScreen Css;
    TRect Device;
    double Ratio = 1;
};

TWebViewport MeasureViewport();

// Where the desktop rule would leave the well a speck, as on a phone, and no
// scale was asked for: how the game fills the screen when no whole scale
// makes it large enough. Empty where a whole scale does.
std::optional<TSmallScreenFit> PhoneFit(const TWebViewport& viewport);

// Sizes the canvas to the device pixels and its box to exactly those pixels
// divided by the ratio, so that each canvas pixel is one device pixel.
void PlaceCanvas(const TRect& device, double ratio);
