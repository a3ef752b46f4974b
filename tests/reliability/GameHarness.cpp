/*
 * Turns each event into a firing of the timer queue or a KeyDown call, then updates the counts and
 * checks the board. Apply notes a few facts before the event, and Count compares them with the
 * board afterwards. Open and Restart both make the invariants forget what came before.
 */
#include "GameHarness.h"
#include "ScopedMainWindow.h"
#include "TBoard.h"
#include "TFormMain.h"
#include "TTimerQueue.h"
#include <algorithm>

GameHarness::GameHarness(std::function<uint8_t()> kinds, int paintEvery, TScreen screen)
    : kinds_(std::move(kinds)), paintEvery_(paintEvery), screen_(screen), now_(TClock::time_point{} + std::chrono::hours(1))
{
    // The queue is a process-wide instance and its clock reads now_ through this, so the
    // destructor must take the clock out again.
    TTimerQueue::Instance().SetClock([this] { return now_; });
    Open();
}

GameHarness::~GameHarness()
{
    window_.reset();
    TTimerQueue::Instance().SetClock(nullptr);
}

TFormMain& GameHarness::Form() const { return window_->Form(); }

TBoard& GameHarness::Board() const { return window_->Board(); }

void GameHarness::Open()
{
    // The old window must go before the new one is made. Otherwise the new one would save the old
    // form as FormMain, and the old one's destructor would then overwrite the globals that the new
    // one had set.
    window_.reset();
    window_ = std::make_unique<ScopedMainWindow>(screen_);
    Board().NextKind = kinds_;
    Board().Visible = paintEvery_ == 1;
    Form().DoShow();
    invariants_.Forget();
    ++stats_.Windows;
}

void GameHarness::Restart()
{
    if (Form().Closed()) {
        Open();
        return;
    }
    // What a new board has before the window is shown, then what showing it does.
    Form().TileSet = 0;
    Board().Timer->SetEnabled(false);
    Board().Timer->Tag = gsFresh;
    Board().MsgVisible = true;
    Form().DoShow();
    invariants_.Forget();
}

std::vector<std::string> GameHarness::Apply(const GameEvent& e)
{
    const bool wasRunning = Board().Timer->Enabled();
    const int32_t lines = Board().Lines;
    // Kept for comparing addresses only, since the event may free the piece.
    const void* current = Board().Shapes.Count() ? Board().Current() : nullptr;
    if (e.Tick) {
        TTimerQueue& queue = TTimerQueue::Instance();
        if (const auto deadline = queue.NextDeadline()) {
            // An overdue deadline must not turn the clock back.
            now_ = std::max(now_, *deadline);
            queue.FireDue();
        }
    } else {
        Form().KeyDown(e.Key, e.Shift);
    }
    ++stats_.Events;
    if (Form().Closed()) {
        // The noted values belong to the closed window's board, so Count is skipped.
        Open();
    } else {
        Count(wasRunning, lines, current);
        // With paintEvery 256 this paints after events 256, 512 and so on; the first test also
        // keeps 0 out of the remainder.
        if (paintEvery_ > 1 && stats_.Events % paintEvery_ == 0) {
            Board().Visible = true;
            Board().Repaint();
            Board().Visible = false;
        }
    }
    return invariants_.Check(Board());
}

void GameHarness::Count(bool wasRunning, int32_t lines, const void* current)
{
    const TBoard& board = Board();
    const bool running = board.Timer->Enabled();
    if (!wasRunning && running && board.Lines == 0 && board.Score == 0 && board.Timer->Tag == gsPrepared)
        ++stats_.Games;
    if (wasRunning && !running) {
        const int32_t tag = board.Timer->Tag;
        stats_.TopOuts += tag == gsOver;
        stats_.Quits += tag == gsEscape || tag == gsQuit;
        stats_.Pauses += tag == gsPaused;
    }
    // Only rises count: 3 to 5 adds 2, while a fall to 0 in a new game adds nothing.
    if (board.Lines > lines)
        stats_.Lines += board.Lines - lines;
    stats_.MaxLines = std::max(stats_.MaxLines, board.Lines);
    stats_.MaxLevel = std::max(stats_.MaxLevel, board.Level);
    stats_.MaxScore = std::max(stats_.MaxScore, board.Score);
    if (board.Shapes.Count() && board.Current() != current) {
        const TShape& s = *board.Current();
        for (const auto& b : s.Bricks)
            if (board.BrickAt(b->X + s.Pos.X - 1, b->Y + s.Pos.Y - 1)) {
                ++stats_.DealtOntoHeap;
                break;
            }
    }
}
