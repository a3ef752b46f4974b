#pragma once
#include "KeyCodes.h"
#include "TBitmap.h"
#include "TBoardShown.h"
#include "TBrick.h"
#include "TControl.h"
#include "TMsg.h"
#include "TObjectList.h"
#include "TPoint.h"
#include "TShape.h"
#include "TShiftState.h"
#include "TTimer.h"
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>

// Game states, kept in the fall timer's Tag while it is stopped. A game
// ended with a key keeps that key's code.
constexpr int32_t gsFresh = 1000;
constexpr int32_t gsPrepared = 100;
constexpr int32_t gsPaused = 80;
constexpr int32_t gsEscape = vkEscape;
constexpr int32_t gsQuit = vkQ;
constexpr int32_t gsOver = 0;

struct TLandingInfo {
    int32_t X = 0;
    int32_t Y = 0;
    bool Found = false;
    int32_t Row = 0;
};

// The board control: the whole state of a game, its rules and its picture.
class TBoard : public TGraphicControl {
public:
    explicit TBoard(TObject* owner);
    ~TBoard() override;

    // A cell of the well, and where the message plate lies on the board.
    static constexpr int32_t CellSize = 25;
    static constexpr TPoint PlateAt{10, 160};

    std::unique_ptr<TBitmap> Buffer;
    int32_t PanelWidth = 0;
    std::unique_ptr<TMsg> Msg;
    TObjectList<TShape> Shapes;
    TObjectList<TBrick> Bricks;
    std::unique_ptr<TTimer> Timer;
    std::array<std::string, 20> Rows;
    int32_t Lines = 0;
    int32_t Level = 0;
    int32_t Score = 0;
    bool ShadowVisible = false;
    int32_t ShadowDepth = 0;
    bool MsgVisible = false;

    // Where new kinds come from; seeded from the clock once per board.
    // Tests replace it to replay a game.
    std::function<uint8_t()> NextKind;
    // Called when a game ends, by topping out or by the player, with its
    // counters as they stand.
    std::function<void()> OnGameOver;

    TShape* ShapeAt(int i) const { return Shapes[i]; }
    TShape* Current() const { return ShapeAt(0); }
    TShape* Next() const { return ShapeAt(1); }
    TBrick* LandedBrick(int i) const { return Bricks[i]; }

    // Deals from this seed from now on instead of the clock, so that a run
    // can be repeated piece for piece.
    void Seed(uint32_t seed);
    void AddShape();
    void NextShape();
    TBrick* BrickAt(int32_t col, int32_t row) const;
    bool CanMoveDown() const;
    bool CanMoveLeft() const;
    bool CanMoveRight() const;
    void FindLanding(TLandingInfo& info) const;
    bool UpdateShadow();
    void ShowMsg(const std::string& text);
    void Land();
    void ClearLines();
    void Drop();
    void NewGame();
    void RestartGame();

    void HandleKey(TObject* sender, uint16_t& key, TShiftState shift);
    // Stops a game in play with the " Paused" plate, as P does while the
    // piece can fall; Enter resumes it. A stopped game stays as it is, and
    // the result says whether anything changed.
    bool Pause();
    void TimerTick(TObject* sender);

    void Paint() override;
    // Draws the whole panel afresh, without the preview and the counters.
    void DrawPanel();
    // Draws the next piece, and the counters whose values have changed.
    void DrawNext();
    void DrawCounters();
    // The window no longer shows what the board last copied there.
    void PictureLost() override;

private:
    // Whether the Up key may turn the current piece.
    bool CanRotate() const;
    // The part that NewGame and RestartGame share once the pieces are dealt.
    void ResetGame(const std::string& text);

    // Puts the panel's background (the picture on silver) back over rect.
    void RestorePanel(const TRect& rect);
    // Draws the well's cells and pieces, each as it lies.
    void PaintWholeWell();
    // Draws the cells whose look differs from what the well shows and
    // returns the part of the buffer they cover; by holds the brick that
    // draws each cell's look.
    TRect PaintChangedCells(const std::array<TBoardShown::TCellLook, 200>& want,
                            const std::array<const TBrick*, 200>& by);

    std::mt19937 random_;
    TBoardShown shown_;
};
