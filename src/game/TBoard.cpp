#include "TBoard.h"
#include "TForm.h"
#include "TFormMain.h"
#include "KeyCodes.h"
#include "TextEngine.h"
#include <chrono>
#include <climits>

namespace {

constexpr int32_t kCols = 10;
constexpr int32_t kRows = 20;
constexpr int32_t kCell = TBoard::CellSize;

// Whether the current piece lies on heap bricks, as when it is dealt onto the heap.
bool LiesOnHeap(const TBoard& board)
{
    const TShape* s = board.Current();
    for (const auto& b : s->Bricks)
        if (board.BrickAt(b->X + s->Pos.X - 1, b->Y + s->Pos.Y - 1))
            return true;
    return false;
}

// Writes a counter from x 330 up to the right edge, with its text cell's top
// at top. At 20 points about five digits fit; a longer number gets the
// largest size at which every digit fits, on the same baseline, rather than
// losing its last digits.
void WriteCounter(TCanvas& canvas, int32_t right, int32_t top, int32_t value)
{
    const std::string text = std::to_string(value);
    const int32_t ascent = TextEngine::Measure(canvas.Font, text).Ascent;
    while (canvas.Font.Size > 1 && TextEngine::Measure(canvas.Font, text).Width > right - 330)
        --canvas.Font.Size;
    canvas.TextOut(330, top + ascent - TextEngine::Measure(canvas.Font, text).Ascent, text);
    canvas.Font.Size = 20;
}

// A kind from 0 to kinds - 1. The standard distributions differ between
// C++ libraries, and a seed must deal the same pieces in every build (the
// web build's library is not the desktop's), so this is written out: the
// multiply-and-shift of Lemire's method, which gives the very numbers that
// GCC's library gives for a 32-bit generator.
uint8_t DealKind(std::mt19937& random, uint32_t kinds)
{
    uint64_t product = uint64_t(random()) * kinds;
    if (uint32_t(product) < kinds) {
        const uint32_t threshold = uint32_t(-kinds) % kinds;
        while (uint32_t(product) < threshold)
            product = uint64_t(random()) * kinds;
    }
    return uint8_t(product >> 32);
}

}  // namespace

TBoard::TBoard(TObject* owner) : TGraphicControl(owner)
{
    random_.seed(uint32_t(std::chrono::system_clock::now().time_since_epoch().count()));
    NextKind = [this] { return DealKind(random_, 11); };
    Opaque = true;
    Msg = std::make_unique<TMsg>();
    SetParent(dynamic_cast<TForm*>(owner));
    Width = 251;
    Height = 501;
    PanelWidth = Width / 2 + Width / 8;
    Width = Width + PanelWidth;
    Buffer = std::make_unique<TBitmap>(Width, Height);
    shown_ = TBoardShown(Width, Height, kCell * kCols + 1);
    Timer = std::make_unique<TTimer>();
    Timer->SetInterval(1000);
    Timer->SetEnabled(false);
    Timer->OnTimer = [this](TObject* sender) { TimerTick(sender); };
    Timer->Tag = gsFresh;
    DrawPanel();
    MsgVisible = true;
}

TBoard::~TBoard() = default;

void TBoard::Seed(uint32_t seed) { random_.seed(seed); }

void TBoard::AddShape() { Shapes.Add(std::make_unique<TShape>(NextKind())); }

void TBoard::NextShape()
{
    AddShape();
    Shapes.Delete(0);
    DrawNext();
}

TBrick* TBoard::BrickAt(int32_t col, int32_t row) const
{
    for (const auto& b : Bricks)
        if (b->X == col && b->Y == row)
            return b.get();
    return nullptr;
}

// A piece dealt onto heap bricks cannot move at all: it lands where it was
// dealt, and the top-out rule ends the game.
bool TBoard::CanMoveDown() const
{
    if (LiesOnHeap(*this))
        return false;
    const TShape* s = Current();
    if (s->Pos.Y + s->Extent(emMaxY) - 1 >= kRows - 1)
        return false;
    for (const auto& b : s->Bricks)
        if (BrickAt(b->X + s->Pos.X - 1, b->Y + s->Pos.Y))
            return false;
    return true;
}

bool TBoard::CanMoveLeft() const
{
    const TShape* s = Current();
    if (s->Pos.X == 0 || LiesOnHeap(*this))
        return false;
    for (const auto& b : s->Bricks)
        if (BrickAt(b->X + s->Pos.X - 2, b->Y + s->Pos.Y - 1))
            return false;
    return true;
}

bool TBoard::CanMoveRight() const
{
    const TShape* s = Current();
    if (s->Pos.X + s->Extent(emMaxX) - 1 == kCols - 1 || LiesOnHeap(*this))
        return false;
    for (const auto& b : s->Bricks)
        if (BrickAt(b->X + s->Pos.X, b->Y + s->Pos.Y - 1))
            return false;
    return true;
}

bool TBoard::CanRotate() const
{
    // A turn maps (X, Y) to (H + 1 - Y, X); the turned piece must stay inside
    // the well and off the heap, as no later test would catch it.
    const TShape* s = Current();
    const int32_t h = s->Extent(emMaxY);
    if (h + s->Pos.X > kCols)
        return false;
    for (const auto& b : s->Bricks) {
        const int32_t col = h - b->Y + s->Pos.X;
        const int32_t row = b->X + s->Pos.Y - 1;
        if (row > kRows - 1 || BrickAt(col, row))
            return false;
    }
    return true;
}

void TBoard::FindLanding(TLandingInfo& info) const
{
    // The search looks at up to eighty cells, each of which BrickAt would
    // find by walking the whole heap; a grid of the heap, made in one walk,
    // answers each at once. A brick outside the well, which no rule lets
    // in, is still found by BrickAt.
    std::array<bool, kCols * kRows> heap{};
    for (const auto& b : Bricks)
        if (b->X >= 0 && b->X < kCols && b->Y >= 0 && b->Y < kRows)
            heap[std::size_t(b->Y * kCols + b->X)] = true;
    auto occupied = [&](int32_t col, int32_t row) {
        if (col >= 0 && col < kCols && row >= 0 && row < kRows)
            return heap[std::size_t(row * kCols + col)];
        return BrickAt(col, row) != nullptr;
    };
    const TShape* s = Current();
    const int32_t h = s->Extent(emMaxY);
    info.Found = false;
    // A piece lying on heap bricks has landed where it is.
    for (const auto& b : s->Bricks) {
        const int32_t r = b->Y + s->Pos.Y - 1;
        if (occupied(b->X + s->Pos.X - 1, r)) {
            info.X = s->Pos.X;
            info.Y = s->Pos.Y;
            info.Row = r;
            info.Found = true;
            return;
        }
    }
    int32_t d = 1;
    int32_t last = 0;
    do {
        for (const auto& b : s->Bricks) {
            const int32_t r = b->Y + s->Pos.Y - 1;
            last = r;
            if (occupied(b->X + s->Pos.X - 1, r + d)) {
                info.X = s->Pos.X;
                info.Y = s->Pos.Y + d - 1;
                if (h + info.Y >= kRows)
                    info.Y = kRows - h;
                info.Row = r + d;
                info.Found = true;
                return;
            }
        }
        ++d;
    } while (d + last <= kRows - 1);
    if (d + last == kRows) {
        info.X = s->Pos.X;
        info.Y = kRows - h;
        info.Row = kRows;
        info.Found = true;
    }
}

bool TBoard::UpdateShadow()
{
    TLandingInfo info;
    FindLanding(info);
    if (!info.Found) {
        // The last brick already lies on the bottom row: the floor holds the piece.
        info.X = Current()->Pos.X;
        info.Y = kRows - Current()->Extent(emMaxY);
        info.Row = kRows;
    }
    const bool visible = info.Row - Current()->Pos.Y > 10;
    Current()->SetShadow({info.X, info.Y});
    ShadowDepth = info.Row - Current()->Pos.Y;
    return visible;
}

void TBoard::ShowMsg(const std::string& text)
{
    Msg->SetText(text);
    MsgVisible = true;
}

void TBoard::Land()
{
    const TShape* s = Current();
    if (s->Pos.Y - s->Extent(emMaxY) < 0) {
        Timer->Tag = gsOver;
        ShowMsg("Game Over");
        Timer->SetEnabled(false);
        if (OnGameOver)
            OnGameOver();
        return;
    }
    for (const auto& b : s->Bricks) {
        const int32_t c = b->X + s->Pos.X - 1;
        const int32_t r = b->Y + s->Pos.Y - 1;
        // The heap and Rows must agree cell for cell, so nothing outside the
        // well and nothing on an occupied cell is locked.
        if (c < 0 || c >= kCols || r < 0 || r >= kRows || BrickAt(c, r))
            continue;
        Bricks.Add(std::make_unique<TBrick>(this, TPoint{c, r}, s->Kind, kCell, kCell));
        Rows[std::size_t(r)][std::size_t(c)] = '1';
    }
    ClearLines();
    NextShape();
}

void TBoard::ClearLines()
{
    for (int32_t i = 0; i < kRows; ++i) {
        if (Rows[std::size_t(i)].find('0') != std::string::npos)
            continue;
        for (int32_t j = 0; j < kCols; ++j)
            if (TBrick* b = BrickAt(j, i))
                Bricks.Remove(b);
        for (const auto& b : Bricks)
            if (b->Y < i)
                b->SetPos({b->X, b->Y + 1});
        for (int32_t k = i; k >= 1; --k)
            Rows[std::size_t(k)] = Rows[std::size_t(k - 1)];
        ++Lines;
        // The score stops at its largest value rather than overflowing.
        const int64_t score = int64_t(Score) + int64_t(Level) * Lines;
        Score = score > INT32_MAX ? INT32_MAX : int32_t(score);
        Level = Lines / 5 + 1;
        Timer->SetInterval(uint32_t(1000 - (Level % 10) * 100));
    }
}

void TBoard::Drop()
{
    while (CanMoveDown())
        Current()->SetPos({Current()->Pos.X, Current()->Pos.Y + 1});
    Land();
}

void TBoard::NewGame()
{
    Bricks.Clear();
    Shapes.Clear();
    AddShape();
    AddShape();
    ResetGame("Start Game");
}

void TBoard::RestartGame()
{
    Bricks.Clear();
    ResetGame("Restart Game");
}

void TBoard::ResetGame(const std::string& text)
{
    Lines = 0;
    Level = 1;
    Score = 0;
    for (std::string& row : Rows)
        row.assign(kCols, '0');
    DrawNext();
    ShadowVisible = UpdateShadow();
    Timer->Tag = gsPrepared;
    Timer->SetInterval(1000);
    Msg->SetText(text);
}

void TBoard::HandleKey(TObject*, uint16_t& key, TShiftState shift)
{
    // Held down, the keys that end and start games would act on every repeat
    // and run on through the next states: Esc or Q would end the game and
    // then the program, Enter would skip "Game Start". They act once a press;
    // the moves repeat, as players rely on.
    if ((shift & ssRepeat) && (key == vkEscape || key == vkQ || key == vkReturn))
        return;
    if (key >= vk1 && key <= vk3) {
        Repaint();
        DrawNext();
    }
    if (Timer->Enabled()) {
        if (key == vkLeft && CanMoveLeft())
            Current()->MoveX(-1);
        else if (key == vkRight && CanMoveRight())
            Current()->MoveX(1);
        if (CanMoveDown()) {
            switch (key) {
            case vkEscape:
            case vkQ:
                Timer->Tag = key;
                ShowMsg("Game Over");
                Timer->SetEnabled(false);
                if (OnGameOver)
                    OnGameOver();
                break;
            case vkSpace:
                Drop();
                break;
            case vkUp:
                if (CanRotate())
                    Current()->Rotate();
                break;
            case vkDown:
                Current()->MoveY(1);
                break;
            case vkP:
                Pause();
                break;
            default:
                break;
            }
        } else {
            Land();
        }
        // After a lock the shadow belongs to the new piece, or to the one
        // that topped out.
        ShadowVisible = UpdateShadow();
    } else if (key == vkReturn) {
        switch (Timer->Tag) {
        case gsOver:
        case gsEscape:
        case gsQuit:
            Timer->Tag = gsFresh;
            Msg->SetText("Game Start");
            break;
        case gsPaused:
            MsgVisible = false;
            Timer->SetEnabled(true);
            break;
        case gsPrepared:
            Timer->SetEnabled(true);
            MsgVisible = false;
            RestartGame();
            break;
        case gsFresh:
            Timer->SetEnabled(true);
            MsgVisible = false;
            NewGame();
            break;
        default:
            break;
        }
    } else if (key == vkEscape || key == vkQ) {
        FormMain->Close();
    }
    Repaint();
}

bool TBoard::Pause()
{
    if (!Timer->Enabled())
        return false;
    Timer->Tag = gsPaused;
    ShowMsg(" Paused");
    Timer->SetEnabled(false);
    return true;
}

void TBoard::TimerTick(TObject*)
{
    if (!CanMoveDown())
        Land();
    else
        Current()->MoveY(1);
    ShadowVisible = UpdateShadow();
    Repaint();
}

void TBoard::Paint()
{
    if (Shapes.Count() == 0)
        return;
    TCanvas& canvas = Buffer->Canvas();
    canvas.Pen.Style = psClear;
    // Every piece of the well's picture covers exactly one cell, drawn in a
    // fixed order, so the last one drawn on a cell is what the cell shows.
    // The cells are worked out first, and only those that differ from what
    // the well shows are drawn again: a move or a tick changes a few cells.
    using TCellLook = TBoardShown::TCellLook;
    std::array<TCellLook, kCols * kRows> want{};
    std::array<const TBrick*, kCols * kRows> by{};
    bool inside = true;
    auto put = [&](int32_t col, int32_t row, TCellLook look, const TBrick* brick) {
        // A cell above the well falls wholly outside the buffer.
        if (row < 0)
            return;
        if (col < 0 || col >= kCols || row >= kRows) {
            inside = false;
            return;
        }
        want[std::size_t(row * kCols + col)] = look;
        by[std::size_t(row * kCols + col)] = brick;
    };
    const TShape* s = Current();
    // The grey DrawShade gives for the depth.
    const int32_t shade = uint8_t(105 - 2 * (ShadowDepth - 10));
    for (const auto& b : s->Bricks) {
        put(b->X + s->Pos.X - 1, b->Y + s->Pos.Y - 1, {TCellLook::Brick, b->Kind}, b.get());
        if (ShadowVisible)
            put(b->X + s->Shadow.X - 1, b->Y + s->Shadow.Y - 1, {TCellLook::Shade, shade}, b.get());
    }
    for (const auto& b : Bricks)
        put(b->X, b->Y, {TCellLook::Brick, b->Kind}, b.get());
    TRect cells = ClientRect();
    if (!inside) {
        // A brick outside the well, which no rule lets there, is drawn where
        // it lies as it always was, and the next paint starts afresh.
        PaintWholeWell();
        shown_.ForgetWell();
    } else {
        cells = PaintChangedCells(want, by);
    }
    shown_.Changed(cells);
    if (MsgVisible) {
        // The plate still lies in the buffer unless its caption is new or
        // cells were drawn over it.
        const TRect plate = Bounds(PlateAt.X, PlateAt.Y, Msg->Width(), Msg->Height());
        if (!shown_.ShowsPlate(Msg->Text) || !cells.Intersect(plate).IsEmpty()) {
            BitBlt(&canvas, PlateAt.X, PlateAt.Y, Msg->Width(), Msg->Height(), &Msg->Canvas(), 0, 0, SRCCOPY);
            shown_.Changed(plate);
        }
        shown_.ShowPlate(Msg->Text);
    } else {
        shown_.HidePlate();
    }
    // The window is asked for first, as a window whose pixels were replaced
    // says so then, and the board copies itself whole.
    TCanvas& window = Canvas();
    const TPoint place{Left, Top};
    for (const TRect& copy : shown_.ToCopy(place))
        BitBlt(&window, copy.Left, copy.Top, copy.Width(), copy.Height(), &canvas, copy.Left, copy.Top, SRCCOPY);
    // A copy cut short by the clip leaves the rest of the board as it was.
    shown_.Copied(place, window.ClipRect() == BoundsRect());
}

void TBoard::PictureLost() { shown_.ForgetWindow(); }

void TBoard::PaintWholeWell()
{
    TCanvas& canvas = Buffer->Canvas();
    canvas.Brush.Color = RGB(105, 105, 105);
    canvas.FillRect({0, 0, kCell * kCols, kCell * kRows});
    TRect rect;
    const TShape* s = Current();
    for (const auto& b : s->Bricks) {
        rect.Left = kCell * (b->X + s->Pos.X - 1);
        rect.Top = kCell * (b->Y + s->Pos.Y - 1);
        rect.Right = rect.Left + 26;
        rect.Bottom = rect.Top + 26;
        b->Draw(canvas, rect);
        if (ShadowVisible) {
            rect.Left = kCell * (b->X + s->Shadow.X - 1);
            rect.Top = kCell * (b->Y + s->Shadow.Y - 1);
            rect.Right = rect.Left + 26;
            rect.Bottom = rect.Top + 26;
            b->DrawShade(canvas, rect, ShadowDepth - 10);
        }
    }
    for (const auto& b : Bricks) {
        rect = {kCell * b->X, kCell * b->Y, kCell * b->X + 26, kCell * b->Y + 26};
        b->Draw(canvas, rect);
    }
}

TRect TBoard::PaintChangedCells(const std::array<TBoardShown::TCellLook, 200>& want,
                                const std::array<const TBrick*, 200>& by)
{
    using TCellLook = TBoardShown::TCellLook;
    TRect painted;
    TCanvas& canvas = Buffer->Canvas();
    const TRect plate = Bounds(PlateAt.X, PlateAt.Y, Msg->Width(), Msg->Height());
    // The shown looks are those of the last paint, unless the panel was
    // drawn over the well or the tiles changed since; with none, the whole
    // well is grey first and only the other cells are drawn on it.
    const bool afresh = !shown_.WellKnown(FormMain->TileSet);
    if (afresh) {
        canvas.Brush.Color = RGB(105, 105, 105);
        canvas.FillRect({0, 0, kCell * kCols, kCell * kRows});
        shown_.StartWell(FormMain->TileSet);
        painted = {0, 0, kCell * kCols, kCell * kRows};
    }
    for (int32_t row = 0; row < kRows; ++row)
        for (int32_t col = 0; col < kCols; ++col) {
            const std::size_t i = std::size_t(row * kCols + col);
            const TRect rect{kCell * col, kCell * row, kCell * col + 26, kCell * row + 26};
            // Where the plate lay last time and is gone now, the cells show again.
            const bool underPlate =
                !afresh && shown_.PlateShown() && !MsgVisible && !rect.Intersect(plate).IsEmpty();
            if (want[i] == shown_.Cell(i) && !underPlate)
                continue;
            switch (want[i].What) {
            case TCellLook::Grey:
                canvas.Brush.Color = RGB(105, 105, 105);
                canvas.Rectangle(rect);
                break;
            case TCellLook::Brick:
                by[i]->Draw(canvas, rect);
                break;
            case TCellLook::Shade:
                by[i]->DrawShade(canvas, rect, ShadowDepth - 10);
                break;
            }
            shown_.SetCell(i, want[i]);
            painted = painted.Union(Bounds(rect.Left, rect.Top, kCell, kCell));
        }
    return painted;
}

void TBoard::DrawPanel()
{
    FormMain->SetCursor(crNone);
    RestorePanel(ClientRect());
    shown_.ForgetWell();
    shown_.ForgetPanel();
}

void TBoard::RestorePanel(const TRect& rect)
{
    shown_.Changed(rect.Intersect(ClientRect()));
    TCanvas canvas(Buffer.get(), {}, rect);
    canvas.Brush.Color = clSilver;
    canvas.FillRect(rect);
    canvas.Draw(252, 0, FormMain->OptionsImage->Picture());
}

void TBoard::DrawNext()
{
    // The cursor goes whenever the panel changes, as it did when the whole
    // panel was drawn again for each piece.
    FormMain->SetCursor(crNone);
    // Only the last preview is wiped: the rest of the panel is as it was.
    RestorePanel(shown_.Preview());
    const TShape* next = Next();
    const uint8_t w = next->Extent(emMaxX);
    const int32_t offset = (100 - kCell * w) / 2;
    TRect shown{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const auto& b : next->Bricks) {
        const int32_t left = kCell * b->X + offset + 252;
        const int32_t top = kCell * b->Y + 60;
        b->Draw(Buffer->Canvas(), {left, top, left + 26, top + 26});
        shown = {std::min(shown.Left, left), std::min(shown.Top, top), std::max(shown.Right, left + kCell),
                 std::max(shown.Bottom, top + kCell)};
    }
    shown_.SetPreview(shown);
    shown_.Changed(shown);
    DrawCounters();
}

void TBoard::DrawCounters()
{
    TCanvas& canvas = Buffer->Canvas();
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = clSilver;
    canvas.Font.Name = "Arial";
    canvas.Font.Size = 20;
    canvas.Font.Color = clBlue;
    const int32_t values[] = {Lines, Level, Score};
    const int32_t tops[] = {218, 266, 317};
    // A counter that still shows its value is left alone; one that changed
    // gets its band of the panel back before the new value is written.
    const int32_t height = TextEngine::Measure(canvas.Font, "0").Height;
    for (std::size_t i = 0; i < std::size(values); ++i) {
        if (shown_.Shows(i, values[i]))
            continue;
        const TRect band{330, tops[i], Width, tops[i] + height};
        if (shown_.ShowsCounter(i))
            RestorePanel(band);
        WriteCounter(canvas, Width, tops[i], values[i]);
        shown_.Changed(band);
        shown_.SetCounter(i, values[i]);
    }
}
