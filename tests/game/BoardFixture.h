#pragma once
#include "KeyCodes.h"
#include "TBoard.h"
#include "ScopedMainWindow.h"
#include "TFormMain.h"
#include <deque>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// The states a game passes through, as a player reaches them.
enum class State { Prepared, Play, Paused, Resumed, Escape, Quit, Over, Fresh };

// A main window at 1024 x 768 without a window host, its board dealt from a
// queue of kinds the test chooses (kind 0 once the queue runs dry).
class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new window and board, as if the program had started again.
    void Reset()
    {
        TearDown();
        SetUp();
    }

    TBoard& Board() { return *form_->Board; }
    TShape& Current() { return *Board().Current(); }

    // Queues kinds for the pieces still to come.
    void Queue(std::initializer_list<uint8_t> kinds) { kinds_.insert(kinds_.end(), kinds); }
    // A new game whose current and next piece are the two kinds given.
    void Deal(uint8_t current, uint8_t next);
    // Deals, then starts play as Enter does at start-up.
    void Play(uint8_t current, uint8_t next);
    // Brings a new board into the state by the keys and ticks a player would
    // use, from the kinds 8 and 3.
    void Reach(State s);

    void Key(uint16_t k, TShiftState shift = 0) { form_->KeyDown(k, shift); }
    void Tick() { Board().TimerTick(Board().Timer.get()); }

    // Lays a heap brick straight into the heap and the row strings.
    void Put(int32_t col, int32_t row, int32_t kind = 0);
    // Fills a row except for the columns named in holes ("0" = hole).
    void FillRow(int32_t row, const std::string& pattern);

    // The heap, read from the bricks, as 20 lines of ten '0'/'1'.
    std::string HeapText() const;
    // The row strings as 20 lines.
    std::string RowsText() const;
    // Everything a key or a tick can change, as text: the state, the plate,
    // the pieces, the heap, the counters, the tile set and the closed flag.
    std::string GameText() const;
    // The whole window as the player sees it, painted afresh.
    std::vector<TPixel> Picture();

    // Checks that the bricks and Rows agree cell for cell within the well.
    void ExpectHeapConsistent() const;

    std::unique_ptr<ScopedMainWindow> window_;
    TFormMain* form_ = nullptr;
    std::deque<uint8_t> kinds_;
};
