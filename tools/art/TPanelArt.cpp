#include "TPanelArt.h"
#include "TBitmap.h"
#include "TLettering.h"
#include "TRaster.h"
#include <algorithm>
#include <cmath>

namespace {

constexpr int kWidth = 147;
constexpr int kHeight = 497;
constexpr TRgb kSilver = Rgb(192, 192, 192);
constexpr TRgb kInk = Rgb(32, 32, 32);
constexpr TRgb kHintInk = Rgb(58, 43, 100);

void DrawLabel(TRaster& panel, const TLettering& font, const char* text, const TBox& box)
{
    TMask ink = font.Fit(text, box, kWidth, kHeight);
    ink.ClipTo(box.Left, box.Top, box.Right, box.Bottom);
    panel.Paint(ink, kInk);
}

// One size for both words, so that they share their capital height, and each
// word fitted across its own part of the line.
void DrawHeading(TRaster& panel, const TLettering& font)
{
    const TBox next{21, 22, 67, 36};
    const TBox brick{73, 22, 124, 36};
    const double size = std::min(font.SizeFor("Next", next.Height()), font.SizeFor("Brick", brick.Height()));
    for (const auto& [text, box] : {std::pair{"Next", next}, std::pair{"Brick", brick}}) {
        TMask ink = font.FitWidth(text, size, box, kWidth, kHeight);
        ink.ClipTo(box.Left, box.Top, box.Right, box.Bottom);
        panel.Paint(ink, kInk);
    }
}

// A raised box: its face is the background grey, a light rim runs round its
// outline and a soft shadow falls to the right and below.
void DrawPreviewBox(TRaster& panel)
{
    const double left = 20, top = 50, right = 130, bottom = 161, radius = 10;
    TMask shadow(kWidth, kHeight);
    shadow.FillRoundRect(left + 3, top + 3, right + 3, bottom + 3, radius);
    shadow = shadow.Blurred(1.6);
    shadow.ClipTo(20, 50, 135, 166);
    shadow.Fade(0.01f);
    panel.Paint(shadow, kBlack, 0.55);

    TMask face(kWidth, kHeight);
    face.FillRoundRect(left, top, right, bottom, radius);
    panel.Paint(face, kSilver);

    // The rim is lit from the top left and a little duller on the far sides.
    TMask inner(kWidth, kHeight);
    inner.FillRoundRect(left + 1.5, top + 1.5, right - 1.5, bottom - 1.5, radius - 1.5);
    TMask rimLit(kWidth, kHeight);
    TMask rimDull(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const float rim = std::max(0.0f, face.At(x, y) - inner.At(x, y));
            const bool far = (x + 0.5 - left) / (right - left) + (y + 0.5 - top) / (bottom - top) > 1.0;
            (far ? rimDull : rimLit).At(x, y) = rim;
        }
    panel.Paint(rimLit, kWhite, 0.9);
    panel.Paint(rimDull, Rgb(236, 236, 236), 0.9);
}

// A glossy blue square bead with its highlight at the top left.
void DrawBullet(TRaster& panel, int left, int top)
{
    TMask body(kWidth, kHeight);
    body.FillRoundRect(left, top, left + 8, top + 8, 2.0);
    for (int y = top; y < top + 8; ++y)
        for (int x = left; x < left + 8; ++x) {
            const TRgb shade = Mix(Rgb(70, 120, 255), Rgb(10, 30, 150), ((x - left) + (y - top)) / 14.0);
            panel.At(x, y) = Mix(panel.At(x, y), shade, body.At(x, y));
        }
    TMask gloss(kWidth, kHeight);
    gloss.FillCircle(left + 2.8, top + 2.6, 1.6);
    gloss = gloss.Blurred(0.6);
    gloss.ClipTo(left + 1, top + 1, left + 6, top + 6);
    panel.Paint(gloss, kWhite, 0.85);
}

// Hint text with a soft shadow one pixel down and right; the letters are
// fitted to the box less the shadow's reach.
void DrawHint(TRaster& panel, const TLettering& font, const char* text, const TBox& box)
{
    const TBox letters{box.Left, box.Top, box.Right - 1, box.Bottom - 1};
    const TMask ink = font.Fit(text, letters, kWidth, kHeight);
    TMask shadow = ink.Shifted(1, 1).Blurred(0.5);
    shadow.ClipTo(box.Left, box.Top, box.Right, box.Bottom);
    shadow.Fade(0.02f);
    panel.Paint(shadow, kBlack, 0.35);
    panel.Paint(ink, kHintInk);
}

}  // namespace

void TPanelArt::Draw(const std::string& fontDir, TBitmap& out)
{
    TRaster panel(kWidth, kHeight, kSilver);
    const TLettering sans(fontDir + "/LiberationSans-BoldItalic.ttf");
    const TLettering serif(fontDir + "/LiberationSerif-BoldItalic.ttf");
    DrawHeading(panel, sans);
    DrawPreviewBox(panel);
    DrawLabel(panel, sans, "Lines:", TBox{3, 228, 64, 242});
    DrawLabel(panel, sans, "Level:", TBox{4, 276, 64, 290});
    DrawLabel(panel, sans, "Score:", TBox{6, 324, 70, 338});
    DrawBullet(panel, 5, 433);
    DrawHint(panel, serif, "Pause", TBox{17, 430, 71, 444});
    DrawBullet(panel, 88, 434);
    DrawHint(panel, serif, "Quit", TBox{100, 429, 140, 447});
    panel.CopyTo(out);
}
