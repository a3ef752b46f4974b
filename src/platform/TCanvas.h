#pragma once
#include "TColor.h"
#include "TPoint.h"
#include "TRect.h"
#include <cstdint>
#include <string>

class TBitmap;

enum TPenStyle { psSolid, psClear };
enum TBrushStyle { bsSolid, bsClear };

struct TPen {
    TColor Color = clBlack;
    int32_t Width = 1;
    TPenStyle Style = psSolid;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

struct TFont {
    std::string Name = "Tahoma";
    int32_t Size = 8;  // points on a 96-dpi screen
    TColor Color = clBlack;
};

// Draws on a bitmap, optionally through a window onto part of it: a control's
// canvas has its origin at the control's corner and is clipped to the control.
class TCanvas {
public:
    explicit TCanvas(TBitmap* target);
    TCanvas(TBitmap* target, TPoint origin, TRect clip);

    TPen Pen;
    TBrush Brush;
    TFont Font;

    TBitmap* Target() const { return target_; }
    void SetTarget(TBitmap* target) { target_ = target; }
    TPoint Origin() const { return origin_; }
    void SetOrigin(TPoint origin) { origin_ = origin; }
    // The clip is in the target's own pixels; it is always cut to the target.
    TRect ClipRect() const;
    void SetClipRect(const TRect& clip) { clip_ = clip; }

    // With a clear pen the fill stops one pixel short of Right and Bottom.
    // A pen of width w is centred on the outline through (Left, Top) and
    // (Right - 1, Bottom - 1), so a wide pen spills outside the corners.
    void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void FillRect(const TRect& r);
    // Puts the top-left of the text cell at (x, y); a solid brush fills the cell first.
    void TextOut(int32_t x, int32_t y, const std::string& text);
    int32_t TextWidth(const std::string& text);
    int32_t TextHeight(const std::string& text);
    void Draw(int32_t x, int32_t y, const TBitmap& picture);
    // Leaves out every pixel of the transparent colour.
    void DrawTransparent(int32_t x, int32_t y, const TBitmap& picture, TPixel transparent);

    // Fills a rectangle of the target's own pixels, cut to the clip.
    void FillPixels(const TRect& targetRect, TPixel p);

private:
    // Takes a rectangle in the canvas's coordinates, in 64 bits so that no
    // sum near the int32 limits wraps, to the target's pixels inside the clip.
    TRect ToTarget(int64_t left, int64_t top, int64_t right, int64_t bottom) const;
    void Fill(int64_t left, int64_t top, int64_t right, int64_t bottom, TPixel p);
    // Fills a rectangle already inside the target.
    void FillClipped(const TRect& r, TPixel p);

    struct TBlock;
    static bool ClipCopy(int64_t dx, int64_t dy, int64_t w, int64_t h, int64_t sx, int64_t sy, const TRect& destClip,
                         const TRect& srcClip, TBlock& block);
    static void CopyBlock(TBitmap& dest, const TBitmap& src, const TBlock& block);
    bool CopyFrom(int32_t x, int32_t y, int32_t width, int32_t height, const TCanvas& src, int32_t srcX, int32_t srcY);
    friend bool BitBlt(TCanvas*, int32_t, int32_t, int32_t, int32_t, TCanvas*, int32_t, int32_t, uint32_t);

    TBitmap* target_;
    TPoint origin_;
    TRect clip_;
};

constexpr uint32_t SRCCOPY = 0x00CC0020;

// A plain block copy, clipped to both canvases.
bool BitBlt(TCanvas* dest, int32_t x, int32_t y, int32_t width, int32_t height, TCanvas* src, int32_t srcX,
            int32_t srcY, uint32_t rop);
