#include "TMsg.h"

namespace {

constexpr int32_t kWidth = 220;
constexpr int32_t kHeight = 120;

}  // namespace

TMsg::TMsg() : Bitmap(std::make_unique<TBitmap>(kWidth, kHeight)) {}

void TMsg::Render()
{
    TCanvas& c = Canvas();
    c.Pen.Width = 3;
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    c.Brush.Color = RGB(80, 80, 80);
    c.Brush.Style = bsSolid;
    c.Rectangle(0, 0, Width(), Height());

    // The text is not measured: its width is guessed from the number of
    // characters and the font size, so the centring is only approximate.
    c.Font.Name = "Tahoma";
    c.Font.Size = 22;
    c.Font.Color = clSilver;
    int32_t s = c.Font.Size;
    int32_t l = int32_t(Text.size());
    c.TextOut(Width() / 2 - (l * (s / 2) + 8 * (s / 4) + 8 * (s / 8)) / 2, 5, Text);

    c.Font.Size = 18;
    c.Font.Color = clGray;
    const std::string prompt = "Press Enter";
    s = c.Font.Size;
    l = int32_t(prompt.size());
    c.TextOut(Width() / 2 - (l * (s / 2) + 6 * (s / 4) + 6 * (s / 8)) / 2, 70, prompt);
    shown_ = Text;
}

void TMsg::SetText(const std::string& s)
{
    Text = s;
    if (shown_ == Text)
        return;
    // The game shows the same few captions over and over, and drawing the
    // text costs far more than taking out a plate drawn before: the plate
    // shown is put aside under its caption and the new one taken out.
    std::unique_ptr<TBitmap> next = std::move(drawn_[Text]);
    if (shown_)
        drawn_[*shown_] = std::move(Bitmap);
    if (next) {
        Bitmap = std::move(next);
        shown_ = Text;
        return;
    }
    if (!Bitmap)
        Bitmap = std::make_unique<TBitmap>(kWidth, kHeight);
    Render();
}
