#pragma once
#include <algorithm>
#include <cstdint>

// Right and Bottom are exclusive, as everywhere in the drawing layer. Sums
// are taken in 64 bits and held at the int32 limits, so a rectangle far off
// any bitmap stays off it instead of wrapping round onto it.
struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    static constexpr int32_t Saturate(int64_t v)
    {
        return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    }

    int32_t Width() const { return Saturate(int64_t(Right) - Left); }
    int32_t Height() const { return Saturate(int64_t(Bottom) - Top); }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    TRect Offset(int32_t dx, int32_t dy) const
    {
        return {Saturate(int64_t(Left) + dx), Saturate(int64_t(Top) + dy), Saturate(int64_t(Right) + dx),
                Saturate(int64_t(Bottom) + dy)};
    }
    TRect Intersect(const TRect& o) const
    {
        return {std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right), std::min(Bottom, o.Bottom)};
    }
    // The smallest rectangle that holds both; an empty one adds nothing.
    TRect Union(const TRect& o) const
    {
        if (o.IsEmpty())
            return *this;
        if (IsEmpty())
            return o;
        return {std::min(Left, o.Left), std::min(Top, o.Top), std::max(Right, o.Right), std::max(Bottom, o.Bottom)};
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};

inline TRect Bounds(int32_t left, int32_t top, int32_t width, int32_t height)
{
    return {left, top, TRect::Saturate(int64_t(left) + width), TRect::Saturate(int64_t(top) + height)};
}
