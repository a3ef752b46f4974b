/*
 * Holds a piece as bricks in a small grid of their own, with its position kept apart in Pos, so
 * moving changes Pos and leaves the bricks alone, while turning changes the bricks and leaves Pos
 * alone.
 */
#pragma once
#include "TBrick.h"
#include "TObject.h"
#include "TObjectList.h"
#include "TPoint.h"
#include <cstdint>

enum TExtentMode : uint8_t { emMinX = 0, emMinY = 1, emSize = 2, emMaxX = 3, emMaxY = 4 };

class TBaseShape : public TObject {
public:
    virtual void Rotate() {}

    int Count() const { return Bricks.Count(); }
    TBrick* Brick(int i) const { return Bricks[i]; }
    void SetPos(TPoint p) { Pos = p; }
    void MoveX(int32_t d) { SetPos({Pos.X + d, Pos.Y}); }
    void MoveY(int32_t d) { SetPos({Pos.X, Pos.Y + d}); }
    void SetShadow(TPoint p) { Shadow = p; }

    TObjectList<TBrick> Bricks;
    TPoint Pos;
    TPoint Shadow;
};

// A falling piece: one to four bricks of one kind laid out by ShapeTable.
class TShape : public TBaseShape {
public:
    explicit TShape(uint8_t kind);

    // Gives 0 when there are no bricks.
    uint8_t Extent(TExtentMode mode) const;
    void Rotate() override;

    uint8_t Kind = 0;

private:
    void Normalize();
};
