/*
 * Runs 6000 random drawing operations on a small bitmap view and stops at the first one that
 * changes a pixel outside the view or copies one from outside the source picture. Guarded builds
 * both views, Coord and RandomRect supply places that strain int32 arithmetic, and the test loop
 * picks an operation, draws and then checks. Fills are also compared pixel by pixel in CheckFill.
 * The target is not cleared between steps, so each draws over what the earlier ones left. The
 * random choices come from one generator, whose seed BandSeed chooses and a failure prints.
 */
#include "TBitmap.h"
#include "TCanvas.h"
#include <climits>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Drawing that escapes its bitmap may land in memory that still belongs to
// the program, where AddressSanitizer sees nothing. So the target here is a
// view onto the middle of a larger bitmap of marker pixels: a stroke outside
// the view shows as a changed marker. Pictures are copied from a view inside
// markers of another colour, so a read outside the picture shows too.
constexpr TPixel kBandMarker = MakePixel(0xDE, 0xAD, 0x01);
// Differs from kBandMarker and from the palette, so finding it in the target points to a copy that
// read past the picture's edge.
constexpr TPixel kSourceMarker = MakePixel(0x01, 0xFE, 0x03);
const TPixel kPalette[] = {MakePixel(0, 0, 0), MakePixel(255, 255, 255), MakePixel(200, 30, 40),
                           MakePixel(20, 180, 90), MakePixel(60, 70, 220), MakePixel(128, 128, 128)};

// A view of width x height pixels at (left, top) inside a bitmap with a band
// of markers round it.
struct Guarded {
    // The left band is three pixels wider than the others. A 23 x 17 view with a band of 12 gives
    // an outer bitmap of 50 x 41, with the view starting at column 15 and 12 columns left over on
    // its right.
    Guarded(int32_t width, int32_t height, int32_t band, TPixel marker)
        : outer(width + 2 * band + 3, height + 2 * band), left(band + 3), top(band), marker(marker)
    {
        outer.Canvas().FillPixels({0, 0, outer.Width(), outer.Height()}, marker);
        // The view uses the outer bitmap's memory and its stride, so stepping down one row of the
        // view skips the markers on both sides. It is usable only as long as outer keeps its
        // pixels.
        view.Wrap(outer.ScanLine(top) + left, width, height, outer.Stride());
    }

    bool InView(int32_t x, int32_t y) const
    {
        return x >= left && y >= top && x < left + view.Width() && y < top + view.Height();
    }

    // The first marker that changed, or "".
    std::string BrokenMarker() const
    {
        // Scans the whole outer bitmap and skips the view. A stray write of the marker's own
        // colour would go unnoticed, which is why the markers are not in kPalette.
        for (int32_t y = 0; y < outer.Height(); ++y)
            for (int32_t x = 0; x < outer.Width(); ++x)
                if (!InView(x, y) && outer.Pixel(x, y) != marker) {
                    std::ostringstream s;
                    // Positions are relative to the view, so negative numbers lie to the left of
                    // it or above it.
                    s << "marker at " << x - left << "," << y - top << " of the view changed to " << std::hex
                      << outer.Pixel(x, y);
                    return s.str();
                }
        return "";
    }

    TBitmap outer;
    TBitmap view;
    int32_t left;
    int32_t top;
    TPixel marker;
};

// Mostly places around the view, often places at or near the int32 limits.
int32_t Coord(std::mt19937_64& rng)
{
    // Cases 0 and 1 stay within 63 of a limit, case 2 takes any int32, and the other half of the
    // draws fall in -50 to 69, which covers the view and its surroundings.
    switch (rng() % 6) {
    case 0: return INT32_MIN + int32_t(rng() % 64);
    case 1: return INT32_MAX - int32_t(rng() % 64);
    case 2: return int32_t(uint32_t(rng()));
    default: return int32_t(rng() % 120) - 50;
    }
}

// The corners are not sorted, so many rectangles are empty or have their right edge left of their
// left one; drawing must cope with those too. Braces fix the order of the four draws.
TRect RandomRect(std::mt19937_64& rng) { return {Coord(rng), Coord(rng), Coord(rng), Coord(rng)}; }

TPixel Colour(std::mt19937_64& rng) { return kPalette[rng() % std::size(kPalette)]; }

uint64_t BandSeed()
{
    // A decimal seed from the environment replays a failed run; text that is no number gives 0.
    if (const char* s = std::getenv("STAKORA_GUARD_SEED"))
        return std::strtoull(s, nullptr, 10);
    // The multiplication puts the first 32-bit draw into both halves, and the second draw is then
    // mixed into the lower half.
    return std::random_device{}() * 0x100000001ull ^ std::random_device{}();
}

std::vector<TPixel> Pixels(const TBitmap& b)
{
    // Pixels go in row by row, so (x, y) is at y * width + x; CheckFill indexes its earlier copy
    // that way.
    std::vector<TPixel> out;
    for (int32_t y = 0; y < b.Height(); ++y)
        for (int32_t x = 0; x < b.Width(); ++x)
            out.push_back(b.Pixel(x, y));
    return out;
}

int64_t Count(const TBitmap& b, TPixel p)
{
    int64_t n = 0;
    for (TPixel q : Pixels(b))
        n += q == p;
    return n;
}

// A fill changes exactly the pixels of its rectangle, moved by the origin,
// that lie inside the clip and the bitmap; counted here pixel by pixel in
// 64 bits.
std::string CheckFill(const std::vector<TPixel>& before, const TBitmap& b, TRect r, TPoint origin, TRect clip,
                      TPixel p)
{
    for (int32_t y = 0; y < b.Height(); ++y)
        for (int32_t x = 0; x < b.Width(); ++x) {
            // Moves the pixel back by the origin instead of moving the rectangle. With x 0 and an
            // origin of INT32_MIN the result is 2147483648, which no int32 can hold.
            const int64_t ux = int64_t(x) - origin.X, uy = int64_t(y) - origin.Y;
            // The clip is compared with the unmoved x and y, because it is in bitmap coordinates.
            // A reversed rectangle holds no pixel, so nothing may change then.
            const bool inside = ux >= r.Left && ux < r.Right && uy >= r.Top && uy < r.Bottom && x >= clip.Left &&
                                x < clip.Right && y >= clip.Top && y < clip.Bottom;
            const TPixel want = inside ? p : before[std::size_t(y) * std::size_t(b.Width()) + std::size_t(x)];
            if (b.Pixel(x, y) != want) {
                std::ostringstream s;
                s << "fill left " << std::hex << b.Pixel(x, y) << " at " << std::dec << x << "," << y;
                return s.str();
            }
        }
    return "";
}

// The order must match the case numbers of the switch below, since the same index picks the
// operation and names it in the failure message.
const char* const kOps[] = {"FillRect", "FillPixels", "Rectangle", "Draw", "DrawTransparent", "BitBlt",
                            "BitBlt onto itself", "Draw itself", "TextOut", "SetPixel"};

TEST(GuardBand, DrawingAnywhereNeverLeavesTheTarget)
{
    const uint64_t seed = BandSeed();
    std::mt19937_64 rng(seed);
    Guarded target(23, 17, 12, kBandMarker);
    Guarded picture(9, 7, 12, kSourceMarker);
    for (int32_t y = 0; y < picture.view.Height(); ++y)
        for (int32_t x = 0; x < picture.view.Width(); ++x)
            picture.view.SetPixel(x, y, kPalette[std::size_t(x + y) % std::size(kPalette)]);
    // Starts the target without any marker colour, so a source marker found later came from a
    // drawing step.
    target.view.Canvas().FillPixels({0, 0, 23, 17}, kPalette[0]);

    for (int i = 0; i < 6000; ++i) {
        const std::size_t op = rng() % std::size(kOps);
        const TPoint origin{Coord(rng), Coord(rng)};
        // One step in four asks for the widest possible clip, so that drawing is not mostly
        // clipped away.
        const TRect clipAsked = rng() % 4 ? RandomRect(rng) : TRect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
        TCanvas canvas(&target.view, origin, clipAsked);
        // The expected fill uses the clip the canvas reports, not the one asked for.
        const TRect clip = canvas.ClipRect();
        const TPixel colour = Colour(rng);
        const std::vector<TPixel> before = Pixels(target.view);
        const int64_t leaksBefore = Count(target.view, kSourceMarker);
        const TRect r = RandomRect(rng);
        const int32_t x = Coord(rng), y = Coord(rng);
        std::string fault;
        switch (op) {
        case 0:
            canvas.Brush.Color = PixelToColor(colour);
            canvas.FillRect(r);
            fault = CheckFill(before, target.view, r, origin, clip, colour);
            break;
        case 1:
            canvas.FillPixels(r, colour);
            // FillPixels ignores the canvas origin, so the check passes a zero one, unlike
            // FillRect above.
            fault = CheckFill(before, target.view, r, {}, clip, colour);
            break;
        case 2:
            // Two widths in three are 0 to 8; the rest come from Coord and may be negative or
            // close to a limit.
            canvas.Pen.Width = rng() % 3 ? int32_t(rng() % 9) : Coord(rng);
            canvas.Pen.Style = rng() % 4 ? psSolid : psClear;
            canvas.Pen.Color = PixelToColor(colour);
            canvas.Brush.Style = rng() % 2 ? bsSolid : bsClear;
            canvas.Brush.Color = PixelToColor(Colour(rng));
            canvas.Rectangle(r);
            break;
        case 3: canvas.Draw(x, y, picture.view); break;
        case 4: canvas.DrawTransparent(x, y, picture.view, Colour(rng)); break;
        case 5: {
            TCanvas source(&picture.view, {Coord(rng), Coord(rng)}, RandomRect(rng));
            BitBlt(&canvas, x, y, Coord(rng), Coord(rng), &source, Coord(rng), Coord(rng), SRCCOPY);
            break;
        }
        case 6: {
            // Source and target share the same pixels here, and the small origin of -4 to 4 makes
            // overlapping copies likely.
            TCanvas source(&target.view, {int32_t(rng() % 9) - 4, int32_t(rng() % 9) - 4}, RandomRect(rng));
            BitBlt(&canvas, x, y, Coord(rng), Coord(rng), &source, Coord(rng), Coord(rng), SRCCOPY);
            break;
        }
        case 7: canvas.Draw(x, y, target.view); break;
        case 8:
            canvas.Font.Size = 6 + int32_t(rng() % 14);
            canvas.Font.Color = PixelToColor(colour);
            canvas.Brush.Style = rng() % 2 ? bsSolid : bsClear;
            canvas.TextOut(x, y, "Wg4");
            break;
        // Goes straight to the bitmap, so neither origin nor clip applies and only the bitmap's
        // own bounds hold it back.
        case 9: target.view.SetPixel(x, y, colour); break;
        }
        // Later checks run only while no fault is known, so the message tells of the first one
        // found.
        if (fault.empty())
            fault = target.BrokenMarker();
        if (fault.empty())
            fault = picture.BrokenMarker();
        if (fault.empty() && Count(target.view, kSourceMarker) > leaksBefore)
            fault = "a copy read a marker from outside the picture";
        // Stops at the first fault, because the markers are not restored and each later step would
        // report the same damage again.
        ASSERT_EQ(fault, "") << kOps[op] << " at step " << i << " with origin " << origin.X << "," << origin.Y
                             << ", clip " << clipAsked.Left << "," << clipAsked.Top << "," << clipAsked.Right << ","
                             << clipAsked.Bottom << "; replay with STAKORA_GUARD_SEED=" << seed;
    }
}

}  // namespace
