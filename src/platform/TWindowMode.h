#pragma once
#include "TRect.h"
#include <optional>
#include <string>
#include <string_view>

// How the player last left the game: full screen or in a window, and where
// that window's inner area was, in the screen's pixels with the primary
// screen's top-left corner as the origin. A small value that a settings file
// keeps as one line of text.
struct TWindowMode {
    bool Windowed = false;
    TRect Bounds;

    // "window LEFT TOP WIDTH HEIGHT" or "full LEFT TOP WIDTH HEIGHT".
    std::string ToString() const;
    // The text as ToString writes it, and nothing else: the bounds within
    // kMaxOffset of the primary screen and each side from 1 to kMaxSide.
    // Anything else, as a damaged or hand-edited file may hold, is nullopt.
    static std::optional<TWindowMode> FromString(std::string_view text);

    static constexpr int32_t kMaxOffset = 1000000;
    static constexpr int32_t kMaxSide = 65535;

    friend bool operator==(const TWindowMode&, const TWindowMode&) = default;
};
