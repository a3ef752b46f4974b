#include "TScorePlate.h"
#include "TextEngine.h"
#include <string>

namespace {

constexpr int32_t kRowTop = 52;
constexpr int32_t kRowHeight = 18;

// Writes text with its right end at right, on the baseline of the font's
// size at the start, in a smaller size where it would pass left.
void WriteRight(TCanvas& canvas, int32_t left, int32_t right, int32_t top, const std::string& text)
{
    const int32_t size = canvas.Font.Size;
    const int32_t ascent = TextEngine::Measure(canvas.Font, text).Ascent;
    while (canvas.Font.Size > 1 && TextEngine::Measure(canvas.Font, text).Width > right - left)
        --canvas.Font.Size;
    const TextExtent e = TextEngine::Measure(canvas.Font, text);
    canvas.TextOut(right - e.Width, top + ascent - e.Ascent, text);
    canvas.Font.Size = size;
}

bool Touches(const TRect& a, const TRect& b, int32_t gap)
{
    return a.Left < b.Right + gap && b.Left < a.Right + gap && a.Top < b.Bottom + gap && b.Top < a.Bottom + gap;
}

}  // namespace

TScorePlate::TScorePlate(TObject* owner)
    : TGraphicControl(owner), Bitmap(std::make_unique<TBitmap>(kWidth, kHeight))
{
    Width = kWidth;
    Height = kHeight;
    Opaque = true;
    Visible = false;
}

std::optional<TRect> TScorePlate::Place(TScreen screen, const TRect& title, const TRect& frames)
{
    const TRect wall{0, 0, screen.Width, screen.Height};
    const TRect candidates[] = {
        // Beside the board, level with its frame's top, and else below the
        // title where the title reaches over that far.
        Bounds(frames.Right + kGap, frames.Top, kWidth, kHeight),
        Bounds(frames.Right + kGap, title.Bottom + kGap, kWidth, kHeight),
        // Below the board, centred under its frame.
        Bounds(frames.Left + (frames.Right - frames.Left - kWidth) / 2, frames.Bottom + kGap, kWidth, kHeight),
    };
    for (const TRect& r : candidates) {
        const bool inside = r.Left >= wall.Left + kGap && r.Top >= wall.Top + kGap &&
                            r.Right <= wall.Right - kGap && r.Bottom <= wall.Bottom - kGap;
        if (inside && !Touches(r, title, kGap) && !Touches(r, frames, kGap))
            return r;
    }
    return std::nullopt;
}

void TScorePlate::Show(const TScoreTable& table, std::optional<size_t> marked)
{
    marked_ = marked;
    hasGames_ = !table.Entries.empty();
    Visible = hasGames_ && Placed;
    if (hasGames_)
        Render(table);
}

void TScorePlate::Render(const TScoreTable& table)
{
    TCanvas& c = Bitmap->Canvas();
    c.Pen.Width = 3;
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    c.Brush.Color = RGB(80, 80, 80);
    c.Brush.Style = bsSolid;
    c.Rectangle(0, 0, kWidth, kHeight);

    c.Brush.Style = bsClear;
    c.Font.Name = "Tahoma";
    c.Font.Size = 14;
    c.Font.Color = clSilver;
    const std::string title = "Best Scores";
    c.TextOut((kWidth - TextEngine::Measure(c.Font, title).Width) / 2, 6, title);

    // The columns: place, score, lines, level (right-aligned) and the date.
    constexpr int32_t kPlace = 26, kScore = 100, kLines = 146, kLevel = 184, kDate = 194;
    c.Font.Name = "Arial";
    c.Font.Size = 9;
    c.Font.Color = clGray;
    WriteRight(c, kPlace, kScore, 34, "Score");
    WriteRight(c, kScore, kLines, 34, "Lines");
    WriteRight(c, kLines, kLevel, 34, "Level");
    c.TextOut(kDate, 34, "Date");

    c.Font.Size = 10;
    for (size_t i = 0; i < table.Entries.size() && i < TScoreTable::kMaxEntries; ++i) {
        const TScoreEntry& e = table.Entries[i];
        const int32_t top = kRowTop + int32_t(i) * kRowHeight;
        // The game just played stands out as the counters do: blue on
        // silver.
        if (marked_ == i) {
            c.Brush.Color = clSilver;
            c.Brush.Style = bsSolid;
            c.FillRect({5, top, kWidth - 5, top + kRowHeight});
            c.Brush.Style = bsClear;
            c.Font.Color = clBlue;
        } else {
            c.Font.Color = clSilver;
        }
        WriteRight(c, 4, kPlace - 6, top + 1, std::to_string(i + 1) + ".");
        WriteRight(c, kPlace, kScore, top + 1, std::to_string(e.Score));
        WriteRight(c, kScore + 4, kLines, top + 1, std::to_string(e.Lines));
        WriteRight(c, kLines + 4, kLevel, top + 1, std::to_string(e.Level));
        c.TextOut(kDate, top + 1, e.Date);
    }
}

void TScorePlate::Paint() { BitBlt(&Canvas(), 0, 0, kWidth, kHeight, &Bitmap->Canvas(), 0, 0, SRCCOPY); }
