/*
 * Lays out a piece's bricks on a grid counted from 1, places it by its size, and turns it by
 * rewriting brick coordinates that Extent measures afresh on each call.
 */
#include "TShape.h"
#include "ShapeTable.h"
#include <memory>

TShape::TShape(uint8_t kind) : Kind(kind)
{
    // A slot with a zero coordinate is unused, so a kind may have fewer bricks than slots.
    for (const TPoint& slot : ShapeTable[kind])
        if (slot.X != 0 && slot.Y != 0)
            Bricks.Add(std::make_unique<TBrick>(this, slot, kind, 25, 25));
    const uint8_t s = Extent(emSize);
    SetPos({5 - s / 2, 0});
}

uint8_t TShape::Extent(TExtentMode mode) const
{
    // The minimum starts from the largest coordinate, so that bricks can only lower it.
    uint8_t a = (mode == emMinX || mode == emMinY) ? Extent(emSize) : 0;
    for (const auto& b : Bricks) {
        switch (mode) {
        case emMinX:
            if (b->X < a)
                a = uint8_t(b->X);
            break;
        case emMinY:
            if (b->Y < a)
                a = uint8_t(b->Y);
            break;
        case emSize:
            if (b->X > a || b->Y > a)
                a = uint8_t(b->X > b->Y ? b->X : b->Y);
            break;
        case emMaxX:
            if (b->X > a)
                a = uint8_t(b->X);
            break;
        case emMaxY:
            if (b->Y > a)
                a = uint8_t(b->Y);
            break;
        }
    }
    return a;
}

void TShape::Rotate()
{
    // Taken before any brick moves. With s = 4, a row at Y 1 turns into a column at X 4, which
    // Normalize brings back to X 1.
    const int32_t s = Extent(emSize);
    for (const auto& b : Bricks)
        b->SetPos({s + 1 - b->Y, b->X});
    Normalize();
}

void TShape::Normalize()
{
    // Pushes the turned piece back against the left column and top row of its box.
    for (;;) {
        if (Extent(emMinX) > 1) {
            for (const auto& b : Bricks)
                b->SetPos({b->X - 1, b->Y});
            continue;
        }
        if (Extent(emMinY) > 1) {
            for (const auto& b : Bricks)
                b->SetPos({b->X, b->Y - 1});
            continue;
        }
        return;
    }
}
