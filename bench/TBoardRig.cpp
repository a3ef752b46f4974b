/*
 * Builds a main window with its board for the benchmarks and puts the board into one of two fixed
 * states before a timed operation. Both fillers empty the heap first, then place bricks through
 * one helper that keeps the brick list and the row strings in step. The counter behind the dealt
 * kinds also picks the next piece of the row-clear state.
 */
#include "TBoardRig.h"

namespace {

constexpr uint8_t kStraight = 4;

}  // namespace

TBoardRig::TBoardRig(TBackend* backend)
{
    if (backend) {
        window_ = backend->CreateWindow(Form(), 1);
        Form().AttachHost(window_.get());
    }
    // Steps of 3 modulo 11 pass through all eleven kinds before repeating: 3, 6, 9, 1, 4, 7, 10,
    // 2, 5, 8, 0.
    Board().NextKind = [this] {
        nextKind_ = uint8_t((nextKind_ + 3) % 11);
        return nextKind_;
    };
    Form().DoShow();
    // The first full paint sizes the form's bitmap, as on a real screen.
    Form().PaintAll();
    Form().Present({0, 0, Form().Width, Form().Height});
}

void TBoardRig::ClearHeap()
{
    TBoard& b = Board();
    b.Bricks.Clear();
    for (std::string& row : b.Rows)
        row.assign(10, '0');
}

void TBoardRig::AddBrick(int32_t col, int32_t row, int32_t kind)
{
    TBoard& b = Board();
    b.Bricks.Add(std::make_unique<TBrick>(&b, TPoint{col, row}, kind, 25, 25));
    b.Rows[std::size_t(row)][std::size_t(col)] = '1';
}

void TBoardRig::FillHeapForPaint(int32_t rows)
{
    TBoard& b = Board();
    ClearHeap();
    // With 19 this fills rows 1 to 19; with 0 the heap stays empty. Row 13 leaves column 3 open.
    for (int32_t row = 20 - rows; row < 20; ++row)
        for (int32_t col = 0; col < 10; ++col)
            if (col != row % 10)
                AddBrick(col, row, (row + col) % 11);
    b.Shapes.Clear();
    b.Shapes.Add(std::make_unique<TShape>(kStraight));
    b.Shapes.Add(std::make_unique<TShape>(kStraight));
    b.Current()->SetShadow({b.Current()->Pos.X, 10});
    b.ShadowVisible = true;
    b.ShadowDepth = 15;
    b.ShowMsg("Start Game");
}

void TBoardRig::PrepareFourRowClear()
{
    TBoard& b = Board();
    ClearHeap();
    for (int32_t row = 16; row < 20; ++row)
        for (int32_t col = 0; col < 9; ++col)
            AddBrick(col, row, (row + col) % 11);
    // Every other column, never column 9, which the standing piece needs free.
    for (int32_t row = 12; row < 16; ++row)
        for (int32_t col = row % 2; col < 9; col += 2)
            AddBrick(col, row, (row + col) % 11);
    b.Shapes.Clear();
    b.Shapes.Add(std::make_unique<TShape>(kStraight));
    b.Shapes.Add(std::make_unique<TShape>(uint8_t(nextKind_ % 11)));
    b.Current()->Rotate();
    b.Current()->SetPos({9, 16});
    b.ShadowVisible = b.UpdateShadow();
    b.MsgVisible = false;
    b.Lines = 0;
    b.Level = 1;
    b.Score = 0;
}
