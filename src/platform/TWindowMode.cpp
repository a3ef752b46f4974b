#include "TWindowMode.h"
#include <cstdint>

namespace {

// One number, an optional minus sign and at most seven digits, then a space
// or the end; the text is moved past it.
bool Take(std::string_view& text, int32_t& value)
{
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    size_t n = 0;
    int64_t v = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9' && n < 8)
        v = v * 10 + (text[n++] - '0');
    // A space is only ever followed by the next number.
    if (n == 0 || n > 7 || (n < text.size() && (text[n] != ' ' || n + 1 == text.size())))
        return false;
    text.remove_prefix(n < text.size() ? n + 1 : n);
    value = int32_t(negative ? -v : v);
    return true;
}

}  // namespace

std::string TWindowMode::ToString() const
{
    return std::string(Windowed ? "window " : "full ") + std::to_string(Bounds.Left) + " " +
           std::to_string(Bounds.Top) + " " + std::to_string(Bounds.Width()) + " " + std::to_string(Bounds.Height());
}

std::optional<TWindowMode> TWindowMode::FromString(std::string_view text)
{
    TWindowMode mode;
    if (text.starts_with("window ")) {
        mode.Windowed = true;
        text.remove_prefix(7);
    } else if (text.starts_with("full ")) {
        text.remove_prefix(5);
    } else {
        return std::nullopt;
    }
    int32_t v[4] = {};
    for (int32_t& n : v)
        if (!Take(text, n))
            return std::nullopt;
    if (!text.empty())
        return std::nullopt;
    for (int i = 0; i < 2; ++i)
        if (v[i] < -kMaxOffset || v[i] > kMaxOffset)
            return std::nullopt;
    for (int i = 2; i < 4; ++i)
        if (v[i] < 1 || v[i] > kMaxSide)
            return std::nullopt;
    mode.Bounds = ::Bounds(v[0], v[1], v[2], v[3]);
    return mode;
}
