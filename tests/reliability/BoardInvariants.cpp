#include "BoardInvariants.h"
#include "TBoard.h"
#include <climits>
#include <sstream>

namespace {

constexpr int32_t kCols = 10;
constexpr int32_t kRows = 20;

std::string Cell(int32_t c, int32_t r)
{
    return "(" + std::to_string(c) + ", " + std::to_string(r) + ")";
}

std::size_t Index(int32_t c, int32_t r) { return std::size_t(r * kCols + c); }

}  // namespace

// The board cells a piece covers, in brick order. A piece has one to four
// bricks, which CheckPieces makes sure of before it asks.
BoardInvariants::Cells BoardInvariants::CellsOf(const TShape& s)
{
    Cells cells;
    for (const auto& b : s.Bricks)
        if (cells.Count < cells.At.size())
            cells.At[cells.Count++] = {b->X + s.Pos.X - 1, b->Y + s.Pos.Y - 1};
    return cells;
}

// Where a piece of this kind stands when it is dealt, in brick order.
const BoardInvariants::Cells& BoardInvariants::DealtCells(uint8_t kind)
{
    static const auto table = [] {
        std::array<Cells, 11> t;
        for (uint8_t k = 0; k < t.size(); ++k)
            t[k] = CellsOf(TShape(k));
        return t;
    }();
    return table[kind];
}

namespace {

const char* PlateFor(int32_t tag)
{
    switch (tag) {
    case gsFresh: return "Game Start";
    case gsPrepared: return "Start Game";
    case gsPaused: return " Paused";
    case gsEscape:
    case gsQuit:
    case gsOver: return "Game Over";
    default: return nullptr;
    }
}

}  // namespace

int32_t BoardInvariants::ScoreAfter(int32_t lines)
{
    int64_t score = 0;
    for (int64_t l = 1; l <= lines && score < INT32_MAX; ++l)
        score += ((l - 1) / 5 + 1) * l;
    return score > INT32_MAX ? INT32_MAX : int32_t(score);
}

std::vector<std::string> BoardInvariants::Check(const TBoard& board)
{
    std::vector<std::string> out;
    Seen now;
    now.Dealt = board.Shapes.Count() != 0;
    now.Running = board.Timer->Enabled();
    now.Tag = board.Timer->Tag;
    now.Lines = board.Lines;
    now.Score = board.Score;

    // A game starts afresh only where NewGame or RestartGame may have run:
    // the first deal, or Enter on a stopped board waiting for a new game.
    const bool newGame = !last_ || (!last_->Dealt && now.Dealt) ||
                         (!last_->Running && (last_->Tag == gsFresh || last_->Tag == gsPrepared) && now.Running);

    const int pieces = board.Shapes.Count();
    if ((last_ && last_->Dealt && pieces != 2) || (pieces != 0 && pieces != 2))
        out.push_back("Shapes holds " + std::to_string(pieces) + " pieces after the first deal, not 2");
    CheckHeap(board, now.Heap, out);
    CheckState(board, out);
    if (now.Dealt) {
        CheckCounters(board, out);
        if (board.Shapes.Count() == 2)
            CheckPieces(board, now.Heap, now, newGame, out);
    } else if (board.Lines != 0 || board.Level != 0 || board.Score != 0 || board.Bricks.Count() != 0 ||
               now.Running || now.Tag != gsFresh) {
        out.push_back("before the first deal the board must be empty, its counters 0 and its timer stopped in gsFresh");
    }
    CheckHistory(now, newGame, out);
    last_ = std::move(now);
    return out;
}

void BoardInvariants::CheckHeap(const TBoard& board, Grid& heap, std::vector<std::string>& out) const
{
    // No brick is ever locked into row 0: a piece that would reach it tops out instead.
    for (const auto& b : board.Bricks) {
        if (b->X < 0 || b->X >= kCols || b->Y < 1 || b->Y >= kRows) {
            out.push_back("heap brick at " + Cell(b->X, b->Y) + " lies outside columns 0-9, rows 1-19");
            continue;
        }
        if (b->Kind < 0 || b->Kind > 10)
            out.push_back("heap brick at " + Cell(b->X, b->Y) + " has kind " + std::to_string(b->Kind));
        if (heap[Index(b->X, b->Y)]++)
            out.push_back("two heap bricks at " + Cell(b->X, b->Y));
    }
    const bool dealt = board.Shapes.Count() != 0;
    for (int32_t r = 0; r < kRows; ++r) {
        const std::string& row = board.Rows[std::size_t(r)];
        if (!dealt) {
            if (!row.empty())
                out.push_back("Rows[" + std::to_string(r) + "] is \"" + row + "\" before the first deal");
            continue;
        }
        if (row.size() != std::size_t(kCols)) {
            out.push_back("Rows[" + std::to_string(r) + "] is \"" + row + "\", not ten characters");
            continue;
        }
        for (int32_t c = 0; c < kCols; ++c) {
            const char want = heap[Index(c, r)] ? '1' : '0';
            if (row[std::size_t(c)] != want)
                out.push_back("Rows[" + std::to_string(r) + "] says '" + row[std::size_t(c)] + "' at column " +
                              std::to_string(c) + " but the heap says '" + want + "'");
        }
    }
}

void BoardInvariants::CheckCounters(const TBoard& board, std::vector<std::string>& out) const
{
    const int32_t lines = board.Lines;
    if (lines < 0)
        out.push_back("Lines is negative: " + std::to_string(lines));
    if (board.Score < 0)
        out.push_back("Score is negative: " + std::to_string(board.Score));
    if (board.Level != lines / 5 + 1)
        out.push_back("Level is " + std::to_string(board.Level) + " with " + std::to_string(lines) + " lines, not " +
                      std::to_string(lines / 5 + 1));
    if (lines >= 0 && board.Score != ScoreAfter(lines))
        out.push_back("Score is " + std::to_string(board.Score) + " after " + std::to_string(lines) +
                      " lines, not " + std::to_string(ScoreAfter(lines)));
    // A game starts at 1000 ms; every cleared row sets the interval from the new level.
    const int64_t interval = lines == 0 ? 1000 : 1000 - (board.Level % 10) * 100;
    if (int64_t(board.Timer->Interval()) != interval)
        out.push_back("Timer.Interval is " + std::to_string(board.Timer->Interval()) + " at level " +
                      std::to_string(board.Level) + " with " + std::to_string(lines) + " lines, not " +
                      std::to_string(interval));
}

void BoardInvariants::CheckState(const TBoard& board, std::vector<std::string>& out) const
{
    const int32_t tag = board.Timer->Tag;
    if (board.Timer->Enabled()) {
        // Play runs with the tag that Enter found: 100, or 80 after a pause.
        if (tag != gsPrepared && tag != gsPaused)
            out.push_back("the timer runs with Tag " + std::to_string(tag));
        if (board.MsgVisible)
            out.push_back("the plate is shown while the game is in play");
        return;
    }
    const char* plate = PlateFor(tag);
    if (!plate) {
        out.push_back("the timer is stopped with Tag " + std::to_string(tag) + ", which is no game state");
        return;
    }
    if (!board.MsgVisible)
        out.push_back("the plate is hidden while the game is stopped (Tag " + std::to_string(tag) + ")");
    if (board.Shapes.Count() != 0 && board.Msg->Text != plate)
        out.push_back("the plate reads \"" + board.Msg->Text + "\" in Tag " + std::to_string(tag) + ", not \"" +
                      plate + "\"");
}

// The current piece always lies inside the walls and above the floor: every
// move, turn and drop is tested first, and a piece is dealt inside the well.
// It overlaps no heap brick, with one exception: a piece dealt while the heap
// already reaches into its cells overlaps from the moment it becomes current.
// Such a piece cannot move: the next tick or key in play lands it where it
// was dealt, and as it lies in the top rows it tops out, which leaves it
// current and the heap unchanged. So an overlap must be there from the
// piece's first check, only at its dealt position, and the game must be over
// after the next event.
void BoardInvariants::CheckPieces(const TBoard& board, const Grid& heap, Seen& now, bool newGame,
                                  std::vector<std::string>& out) const
{
    for (int i = 0; i < 2; ++i) {
        const TShape& s = *board.ShapeAt(i);
        const char* name = i == 0 ? "the current piece" : "the next piece";
        if (s.Kind > 10 || s.Count() < 1 || s.Count() > 4) {
            out.push_back(std::string(name) + " has kind " + std::to_string(s.Kind) + " and " +
                          std::to_string(s.Count()) + " bricks");
            return;
        }
        if (s.Extent(emMinX) != 1 || s.Extent(emMinY) != 1)
            out.push_back(std::string(name) + " does not touch its box's left column and top row");
        for (const auto& b : s.Bricks)
            if (b->X < 1 || b->X > 4 || b->Y < 1 || b->Y > 4 || b->Kind != s.Kind)
                out.push_back(std::string(name) + " has a brick at " + Cell(b->X, b->Y) + " of kind " +
                              std::to_string(b->Kind));
    }
    const TShape& next = *board.Next();
    if (CellsOf(next) != DealtCells(next.Kind))
        out.push_back("the next piece has left the place where it was dealt");

    const TShape& s = *board.Current();
    now.Current = &s;
    now.Next = &next;
    now.Pos = s.Pos;
    now.Covered = CellsOf(s);
    const int32_t w = s.Extent(emMaxX);
    const int32_t h = s.Extent(emMaxY);
    if (s.Pos.X < 0 || s.Pos.X + w - 1 > kCols - 1)
        out.push_back("the current piece spans columns " + std::to_string(s.Pos.X) + " to " +
                      std::to_string(s.Pos.X + w - 1) + ", outside the walls");
    if (s.Pos.Y < 0 || s.Pos.Y + h - 1 > kRows - 1)
        out.push_back("the current piece spans rows " + std::to_string(s.Pos.Y) + " to " +
                      std::to_string(s.Pos.Y + h - 1) + ", outside the well");
    std::string overlapped;
    for (const TPoint& p : now.Covered)
        if (p.X >= 0 && p.X < kCols && p.Y >= 0 && p.Y < kRows && heap[Index(p.X, p.Y)])
            overlapped += " " + Cell(p.X, p.Y);
    now.Overlaps = !overlapped.empty();
    const bool samePiece = last_ && !newGame && last_->Current == &s && last_->Next == &next;
    if (now.Overlaps) {
        if (samePiece && !last_->Overlaps)
            out.push_back("the current piece has moved onto heap bricks at" + overlapped);
        else if (now.Covered != DealtCells(s.Kind))
            out.push_back("the current piece overlaps heap bricks at" + overlapped + " away from where it was dealt");
    }
    if (last_ && !newGame && last_->Overlaps && last_->Running &&
        (!samePiece || now.Covered != last_->Covered || now.Running || now.Tag != gsOver))
        out.push_back("a piece dealt onto the heap did not land where it was dealt and top out");
    // Every event that moves a piece or changes the heap recomputes the
    // shadow, so it is always the current piece's landing place.
    TLandingInfo landing;
    board.FindLanding(landing);
    if (!landing.Found)
        landing = {s.Pos.X, kRows - h, true, kRows};
    const int32_t depth = landing.Row - s.Pos.Y;
    if (board.ShadowDepth != depth || board.ShadowVisible != (depth > 10) || s.Shadow != TPoint{landing.X, landing.Y})
        out.push_back("the shadow (depth " + std::to_string(board.ShadowDepth) + ", at " + Cell(s.Shadow.X, s.Shadow.Y) +
                      (board.ShadowVisible ? ", shown" : ", hidden") + ") is not the current piece's landing place (depth " +
                      std::to_string(depth) + ", at " + Cell(landing.X, landing.Y) + ")");
    if (!board.Timer->Enabled() && board.Timer->Tag == gsOver && s.Pos.Y - h >= 0)
        out.push_back("the game is over but the current piece has not topped out (top row " +
                      std::to_string(s.Pos.Y) + ", height " + std::to_string(h) + ")");
}

void BoardInvariants::CheckHistory(const Seen& now, bool newGame, std::vector<std::string>& out) const
{
    if (!last_ || newGame)
        return;
    if (now.Score < last_->Score)
        out.push_back("Score fell from " + std::to_string(last_->Score) + " to " + std::to_string(now.Score) +
                      " within a game");
    if (now.Lines < last_->Lines)
        out.push_back("Lines fell from " + std::to_string(last_->Lines) + " to " + std::to_string(now.Lines) +
                      " within a game");
    // A stopped game only waits for Enter, Esc or Q: nothing on the board moves.
    if (!last_->Running && !now.Running && now.Dealt) {
        if (now.Heap != last_->Heap || now.Lines != last_->Lines || now.Score != last_->Score)
            out.push_back("the heap or the counters changed while the game was stopped");
        if (now.Current != last_->Current || now.Next != last_->Next || now.Pos != last_->Pos ||
            now.Covered != last_->Covered)
            out.push_back("the pieces changed while the game was stopped");
    }
}
