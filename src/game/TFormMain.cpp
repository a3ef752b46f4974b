#include "TFormMain.h"
#include "Assets.h"
#include "KeyCodes.h"
#include "PictureCodec.h"
#include "TBoard.h"
#include "TKeeper.h"
#include "TScorePlate.h"
#include "TScreen.h"
#include <algorithm>
#include <ctime>
#include <string>

TFormMain* FormMain = nullptr;

namespace {

// Records the first picture that does not decode: the window cannot work
// without any of them, and a blank wall would hide the fault.
void NoteDamage(TForm* form, bool decoded, const char* what)
{
    if (!decoded && form->CreateError.empty())
        form->CreateError = std::string("a built-in picture is damaged: ") + what;
}

// The side panel's "Pause" and "Quit" with their bullets, in the board's
// pixels, a little taller than the words so that a finger finds them.
constexpr TRect kPauseHint{252, 418, 338, 458};
constexpr TRect kQuitHint{338, 418, 399, 458};

std::unique_ptr<TImage> MakeImage(TForm* form, bool visible, std::span<const uint8_t> bmp, const char* what)
{
    auto image = std::make_unique<TImage>(form);
    image->Visible = visible;
    image->AutoSize = true;
    NoteDamage(form, LoadBuiltInBmp(bmp, image->Picture()), what);
    image->PictureChanged();
    image->SetParent(form);
    return image;
}

std::unique_ptr<TFrameShape> MakeFrame(TForm* form, TColor color)
{
    auto frame = std::make_unique<TFrameShape>(form);
    frame->Pen.Width = 5;
    frame->Pen.Color = color;
    frame->Brush.Style = bsClear;
    frame->SetParent(form);
    return frame;
}

}  // namespace

TFormMain::TFormMain()
{
    Caption = "Stakora";
    Color = clSilver;
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnPaint = [this](TObject* s) { FormPaint(s); };
    OnResize = [this](TObject* s) { FormResize(s); };
    OnKeyDown = [this](TObject* s, uint16_t& key, TShiftState shift) { FormKeyDown(s, key, shift); };
    OnDeactivate = [this](TObject* s) { FormDeactivate(s); };

    Image = MakeImage(this, false, TileSheetBmp(), "the tile sheet");
    // The title lies behind the frames: on a short screen the frames and the
    // board cover its lower part, and the black frame stays whole.
    MainImage = MakeImage(this, true, TitleBmp(), "the title");
    MainImage->Transparent = true;
    ShapeFade = MakeFrame(this, TColor(5460819));
    ShapeMain = MakeFrame(this, clBlack);
    // The side-panel picture is decoded once here and drawn from its pixels.
    OptionsImage = std::make_unique<TImage>(this);
    OptionsImage->Visible = false;
    OptionsImage->AutoSize = true;
    NoteDamage(this, LoadBuiltInJpeg(PanelJpeg(), OptionsImage->Picture()), "the side-panel picture");
    OptionsImage->PictureChanged();
    OptionsImage->SetParent(this);
    NoteDamage(this, LoadBuiltInBmp(IconBmp(), Icon), "the icon");
    ScorePlate = std::make_unique<TScorePlate>(this);
    ScorePlate->SetParent(this);
}

TFormMain::~TFormMain()
{
    Board.reset();
    ScorePlate.reset();
    if (FormMain == this)
        FormMain = nullptr;
}

void TFormMain::FormCreate(TObject* sender)
{
    // Every frame is composed off-screen and reaches the window in one copy,
    // so there is no double buffering to turn on.
    Board = std::make_unique<TBoard>(this);
    Board->OnGameOver = [this] { GameOver(); };
    BorderStyle = bsNone;
    WindowState = wsMaximized;
    FormResize(sender);
    TileSet = 0;
}

void TFormMain::FormResize(TObject*)
{
    // Everything is placed from the screen's size alone, so a game in
    // progress moves with the layout and keeps its state.
    const int32_t sw = Screen.Width;
    const int32_t sh = Screen.Height;
    Width = sw;
    Height = sh;
    const int32_t bw = Board->Width;
    const int32_t bh = Board->Height;
    Board->Left = sw / 2 - bw / 2;
    Board->Top = sh / 2 - bh / 2 + bh / 16;
    ShapeMain->Width = 2 * ShapeMain->Pen.Width + bw;
    ShapeMain->Height = 2 * ShapeMain->Pen.Width + bh;
    ShapeMain->Top = Board->Top - ShapeMain->Pen.Width;
    ShapeMain->Left = Board->Left - ShapeMain->Pen.Width;
    // The shadow frame's offset is a fixed 5 pixels, not the pen width.
    ShapeFade->Left = ShapeMain->Left + 5;
    ShapeFade->Top = ShapeMain->Top + 5;
    ShapeFade->Width = ShapeMain->Width;
    ShapeFade->Height = ShapeMain->Height;
    MainImage->Top = 0;
    MainImage->Left = sw / 2 - MainImage->Width / 2;
    const TRect frames{ShapeMain->Left, ShapeMain->Top, ShapeFade->Left + ShapeFade->Width,
                       ShapeFade->Top + ShapeFade->Height};
    const auto place = TScorePlate::Place(Screen, MainImage->BoundsRect(), frames);
    ScorePlate->Placed = place.has_value();
    if (place)
        ScorePlate->SetBounds(place->Left, place->Top, place->Width(), place->Height());
    ScorePlate->Visible = ScorePlate->Placed && keeper_ && !keeper_->Scores().Entries.empty();
}

void TFormMain::UseKeeper(TKeeper* keeper)
{
    keeper_ = keeper;
    if (!keeper_)
        return;
    TileSet = keeper_->Settings().Get(Setting::TileSet);
    ScorePlate->Show(keeper_->Scores(), std::nullopt);
}

void TFormMain::GameOver()
{
    if (!keeper_)
        return;
    const TScoreEntry entry{Board->Score, Board->Lines, Board->Level, TKeeper::LocalDate(std::time(nullptr))};
    const auto place = keeper_->Record(entry);
    ScorePlate->Show(keeper_->Scores(), place);
    RefreshScorePlate();
}

void TFormMain::RefreshScorePlate()
{
    if (!ScorePlate->Placed)
        return;
    PaintRegion(ScorePlate->BoundsRect());
    Present(ScorePlate->BoundsRect());
}

void TFormMain::FormShow(TObject*) { Board->NewGame(); }

void TFormMain::FormKeyDown(TObject* sender, uint16_t& key, TShiftState shift)
{
    switch (key) {
    case vk1: TileSet = 0; break;
    case vk2: TileSet = 1; break;
    case vk3: TileSet = 2; break;
    default: break;
    }
    const bool wasRunning = Board->Timer->Enabled();
    const int32_t state = Board->Timer->Tag;
    Board->HandleKey(sender, key, shift);
    if (keeper_ && key >= vk1 && key <= vk3)
        keeper_->Keep(Setting::TileSet, TileSet);
    // A new game takes the mark off the last one's row.
    const bool started = !wasRunning && Board->Timer->Enabled() && (state == gsFresh || state == gsPrepared);
    if (started && ScorePlate->Marked() && keeper_) {
        ScorePlate->Show(keeper_->Scores(), std::nullopt);
        RefreshScorePlate();
    }
}

// A game left running behind another window would fall on where the player
// cannot see it and top out, so it pauses; the player resumes it with Enter.
void TFormMain::FormDeactivate(TObject*)
{
    if (Board->Pause())
        Board->Repaint();
}

void TFormMain::FormPaint(TObject*)
{
    // The wall is copies of the sheet, each of whose rows shows the first
    // tile set: the other sets are drawn to stand out as bricks, and would
    // make the wall busy. The bricks' own set does not change it.
    TBitmap& sheet = Image->Picture();
    const int32_t w = sheet.Width();
    const int32_t h = sheet.Height();
    if (w <= 0 || h <= 0)
        return;
    // A tile set's row in the sheet is one cell high.
    const int32_t row = std::min(h, TBoard::CellSize);
    for (int32_t y = 0; y < Height; y += h)
        for (int32_t x = 0; x < Width; x += w)
            for (int32_t r = 0; r < h; r += row)
                BitBlt(&Canvas(), x, y + r, w, std::min(row, h - r), &sheet.Canvas(), 0, 0, SRCCOPY);
}

TTouchLayout TFormMain::TouchLayout() const
{
    if (!Board)
        return {};
    TTouchLayout layout;
    layout.Well = Bounds(Board->Left, Board->Top, Board->Width - Board->PanelWidth, Board->Height);
    if (Board->MsgVisible)
        layout.Plate = Bounds(Board->Left + TBoard::PlateAt.X, Board->Top + TBoard::PlateAt.Y, Board->Msg->Width(),
                              Board->Msg->Height());
    layout.Cell = TBoard::CellSize;
    layout.Pause = kPauseHint.Offset(Board->Left, Board->Top);
    layout.Quit = kQuitHint.Offset(Board->Left, Board->Top);
    return layout;
}
