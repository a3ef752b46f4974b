/*
 * Keeps a grid of coverage values, row by row, and draws anti-aliased shapes into it. Each shape
 * supplies a signed distance, negative inside, which Fill turns into coverage at every pixel
 * centre. Shifting and blurring return new masks and read through Sample, so whatever lies beyond
 * the border counts as empty; clipping, scaling and fading change the mask in place.
 */
#include "TMask.h"
#include <algorithm>
#include <cmath>

TMask::TMask(int width, int height)
    : width_(width), height_(height), values_(std::size_t(width) * std::size_t(height), 0.0f)
{
}

float TMask::Sample(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0.0f;
    return At(x, y);
}

// Coverage falls off linearly over one pixel across the shape's edge, which
// is close to the exact area for edges that are straight at pixel scale.
template <class Distance> void TMask::Fill(Distance distance)
{
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const double d = distance(x + 0.5, y + 0.5);
            // A centre half a pixel or more inside gets 1, one on the edge 0.5, one 0.25 outside
            // gets 0.25.
            const float cover = float(std::clamp(0.5 - d, 0.0, 1.0));
            // Taking the maximum unites shapes, so overlaps do not add up and drawing order does
            // not matter.
            At(x, y) = std::max(At(x, y), cover);
        }
}

void TMask::FillCircle(double cx, double cy, double radius)
{
    Fill([&](double px, double py) { return std::hypot(px - cx, py - cy) - radius; });
}

void TMask::FillRoundRect(double left, double top, double right, double bottom, double radius)
{
    const double cx = (left + right) / 2;
    const double cy = (top + bottom) / 2;
    // Half extents of the inner box that is left after taking the radius off each side; the radius
    // must not exceed half the shorter side, or they turn negative.
    const double hx = (right - left) / 2 - radius;
    const double hy = (bottom - top) / 2 - radius;
    Fill([&](double px, double py) {
        const double qx = std::abs(px - cx) - hx;
        const double qy = std::abs(py - cy) - hy;
        const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
        // Distance from the inner box, less the radius. For a 10 x 10 square at the origin with
        // radius 1, the point (9.5, 5) gives 0.5 + 0 - 1 = -0.5, half a pixel inside.
        return outside + std::min(std::max(qx, qy), 0.0) - radius;
    });
}

void TMask::FillPolygon(const std::vector<std::pair<double, double>>& corners)
{
    Fill([&](double px, double py) {
        double nearest = 1e9;
        bool inside = false;
        // j starts at the last corner, which closes the polygon. Without corners the distance
        // stays 1e9 and nothing is drawn.
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const auto [ax, ay] = corners[j];
            const auto [bx, by] = corners[i];
            const double ex = bx - ax, ey = by - ay;
            // The nearest point on the edge, as a fraction of its length, held between its two
            // ends.
            const double t = std::clamp(((px - ax) * ex + (py - ay) * ey) / (ex * ex + ey * ey), 0.0, 1.0);
            nearest = std::min(nearest, std::hypot(px - ax - t * ex, py - ay - t * ey));
            // Counts the edges crossed to the right of the point; an odd number means inside. The
            // first test also rules out level edges, so ey is not zero in the division.
            if ((ay > py) != (by > py) && px < ax + (py - ay) * ex / ey)
                inside = !inside;
        }
        return inside ? -nearest : nearest;
    });
}

TMask TMask::Shifted(int dx, int dy) const
{
    TMask out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            out.At(x, y) = Sample(x - dx, y - dy);
    return out;
}

TMask TMask::Blurred(double sigma) const
{
    // Three sigmas hold nearly all of the bell curve: sigma 0.8 gives a reach of 3 and 7 weights.
    // Sigma must be above zero.
    const int reach = int(std::ceil(sigma * 3));
    std::vector<float> kernel(std::size_t(2 * reach + 1));
    double sum = 0;
    for (int i = -reach; i <= reach; ++i) {
        const double w = std::exp(-(i * i) / (2 * sigma * sigma));
        kernel[std::size_t(i + reach)] = float(w);
        sum += w;
    }
    // Weights that sum to 1 keep flat areas at their value, except near the border, where the
    // emptiness outside bleeds in.
    for (float& w : kernel)
        w = float(w / sum);

    // A Gaussian splits into a horizontal and a vertical pass, 14 samples per pixel instead of 49
    // at reach 3. Each pass needs its own target, or it would read values already blurred.
    TMask across(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float v = 0;
            for (int i = -reach; i <= reach; ++i)
                v += kernel[std::size_t(i + reach)] * Sample(x + i, y);
            across.At(x, y) = v;
        }
    TMask out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float v = 0;
            for (int i = -reach; i <= reach; ++i)
                v += kernel[std::size_t(i + reach)] * across.Sample(x, y + i);
            out.At(x, y) = v;
        }
    return out;
}

void TMask::ClipTo(int left, int top, int right, int bottom)
{
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (x < left || x > right || y < top || y > bottom)
                At(x, y) = 0.0f;
}

// Nothing is clamped, so a factor above 1 can push coverage past 1.
void TMask::Scale(float factor)
{
    for (float& v : values_)
        v *= factor;
}

void TMask::Fade(float threshold)
{
    // With threshold 0.03, 0.03 becomes 0, 0.515 becomes 0.5 and 1 stays 1. The threshold must be
    // below 1.
    for (float& v : values_)
        v = std::max(0.0f, (v - threshold) / (1.0f - threshold));
}

bool TMask::Bounds(float threshold, int& left, int& top, int& right, int& bottom) const
{
    // The box starts inside out, so the first pixel found sets all four sides; if none is found,
    // right stays -1 and the outputs hold no usable box.
    left = width_;
    top = height_;
    right = -1;
    bottom = -1;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (At(x, y) > threshold) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right >= 0;
}
