#pragma once
#include "ScopedMainWindow.h"
#include "TBackend.h"
#include "TBoard.h"
#include "TFormMain.h"
#include <cstdint>
#include <memory>

// A main window and its board as the program has them right after start-up,
// composing into the form's own bitmap since no window system is attached.
// Given a backend, the form gets a real window and presents into it.
// Kinds come from a fixed cycle, so every run deals the same pieces.
class TBoardRig {
public:
    explicit TBoardRig(TBackend* backend = nullptr);

    TFormMain& Form() { return main_.Form(); }
    TBoard& Board() { return main_.Board(); }

    // The bottom rows (all 19 below the top row by default) hold nine bricks
    // each, the hole moving along the rows; the falling straight piece stands
    // at the top with its shadow and the plate shown, so that a paint draws
    // every kind of thing it can draw.
    void FillHeapForPaint(int32_t rows = 19);
    // Rows 16..19 lack only column 9, a few bricks lie above them, and a
    // standing straight piece rests in column 9: the next tick locks it and
    // clears four rows.
    void PrepareFourRowClear();

private:
    void ClearHeap();
    void AddBrick(int32_t col, int32_t row, int32_t kind);

    // The form lets go of the window before the window goes.
    std::unique_ptr<TWindowHost> window_;
    ScopedMainWindow main_;
    uint8_t nextKind_ = 0;
};
