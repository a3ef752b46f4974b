#pragma once
#include <utility>
#include <vector>

// A coverage map of 0..1 per pixel. Pixel (x, y) covers the square from
// (x, y) to (x + 1, y + 1), so shapes are given in continuous coordinates and
// anti-aliased by their distance from each pixel's centre.
class TMask {
public:
    TMask(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    float At(int x, int y) const { return values_[Index(x, y)]; }
    float& At(int x, int y) { return values_[Index(x, y)]; }
    // Zero outside the picture, which keeps shifting and blurring simple.
    float Sample(int x, int y) const;

    void FillCircle(double cx, double cy, double radius);
    void FillRoundRect(double left, double top, double right, double bottom, double radius);
    // A closed polygon through the given corners, in either direction.
    void FillPolygon(const std::vector<std::pair<double, double>>& corners);

    TMask Shifted(int dx, int dy) const;
    TMask Blurred(double sigma) const;
    // Keeps only the pixels of the inclusive rectangle.
    void ClipTo(int left, int top, int right, int bottom);
    void Scale(float factor);
    // Lowers every value by the threshold and stretches the rest back to
    // 0..1, which ends a blurred tail at a definite edge without a step.
    void Fade(float threshold);

    // The inclusive box of the pixels above the threshold; false if none.
    bool Bounds(float threshold, int& left, int& top, int& right, int& bottom) const;

private:
    std::size_t Index(int x, int y) const { return std::size_t(y) * std::size_t(width_) + std::size_t(x); }
    template <class Distance> void Fill(Distance distance);

    int width_;
    int height_;
    std::vector<float> values_;
};
