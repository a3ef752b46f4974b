/*
 * Drives a main window and its board for the tests, then turns the outcome into text or pixels
 * that can be compared. SetUp puts the kinds_ queue behind the board's NextKind hook, Deal loads
 * that queue, and Play and Reach build on Deal. Heap cells are held twice, as bricks and as row
 * strings, so a helper that adds a brick must write both.
 */
#include "BoardFixture.h"
#include <set>
#include <sstream>
#include <utility>

void BoardFixture::SetUp()
{
    window_ = std::make_unique<ScopedMainWindow>();
    form_ = &window_->Form();
    // Set before DoShow so that kinds asked for from then on come from kinds_. The lambda captures
    // this and reads the queue as it stands at each call.
    Board().NextKind = [this] {
        if (kinds_.empty())
            return uint8_t(0);
        const uint8_t k = kinds_.front();
        kinds_.pop_front();
        return k;
    };
    form_->DoShow();
}

void BoardFixture::TearDown()
{
    window_.reset();
    // form_ points into the window just destroyed, so it must not outlive it.
    form_ = nullptr;
}

void BoardFixture::Deal(uint8_t current, uint8_t next)
{
    // Left-over kinds would otherwise be dealt ahead of the two wanted here.
    kinds_.clear();
    Queue({current, next});
    Board().NewGame();
}

void BoardFixture::Play(uint8_t current, uint8_t next)
{
    Deal(current, next);
    Key(vkReturn);
}

void BoardFixture::Reach(State s)
{
    Reset();
    Deal(8, 3);
    switch (s) {
    case State::Prepared:
        break;
    case State::Play:
        Key(vkReturn);
        break;
    case State::Paused:
        Key(vkReturn);
        Key(vkP);
        break;
    case State::Resumed:
        Key(vkReturn);
        Key(vkP);
        // Enter restarts the timer but leaves the tag at gsPaused, so Resumed differs from Play in
        // its tag.
        Key(vkReturn);
        break;
    case State::Escape:
        Key(vkReturn);
        Key(vkEscape);
        break;
    case State::Quit:
        Key(vkReturn);
        Key(vkQ);
        break;
    case State::Over:
    case State::Fresh:
        Key(vkReturn);
        // The brick in row 1 stops the new piece at the top, so one tick ends the game. Fresh
        // needs a further Enter to go from gsOver to gsFresh.
        Put(4, 1);
        Tick();
        if (s == State::Fresh)
            Key(vkReturn);
        break;
    }
}

void BoardFixture::Put(int32_t col, int32_t row, int32_t kind)
{
    Board().Bricks.Add(std::make_unique<TBrick>(&Board(), TPoint{col, row}, kind, 25, 25));
    // Rows is indexed by row first; col must be 0 to 9 and row 0 to 19.
    Board().Rows[std::size_t(row)][std::size_t(col)] = '1';
}

void BoardFixture::FillRow(int32_t row, const std::string& pattern)
{
    // The pattern needs ten characters: "1110111111" leaves column 3 open.
    for (int32_t c = 0; c < 10; ++c)
        if (pattern[std::size_t(c)] == '1')
            Put(c, row);
}

std::string BoardFixture::HeapText() const
{
    std::string s;
    for (int32_t r = 0; r < 20; ++r) {
        for (int32_t c = 0; c < 10; ++c)
            s += form_->Board->BrickAt(c, r) ? '1' : '0';
        s += '\n';
    }
    return s;
}

std::string BoardFixture::RowsText() const
{
    std::string s;
    for (const std::string& row : form_->Board->Rows)
        s += row + '\n';
    return s;
}

std::string BoardFixture::GameText() const
{
    const TBoard& b = *form_->Board;
    std::ostringstream s;
    s << "timer " << (b.Timer->Enabled() ? "on" : "off") << ", tag " << b.Timer->Tag << ", interval "
      << b.Timer->Interval() << "\nplate " << (b.MsgVisible ? "shown" : "hidden") << " \"" << b.Msg->Text
      << "\"\ncurrent " << int(b.Current()->Kind) << " at " << b.Current()->Pos.X << "," << b.Current()->Pos.Y
      << ", next " << int(b.Next()->Kind) << "\ncells";
    for (int i = 0; i < b.Current()->Count(); ++i)
        s << " " << b.Current()->Brick(i)->X << "," << b.Current()->Brick(i)->Y;
    s << "\nshadow " << b.ShadowVisible << " " << b.ShadowDepth << "\ncounters "
      << b.Lines << " " << b.Level << " " << b.Score << ", tile set " << form_->TileSet << ", closed "
      << form_->Closed() << "\n"
      << HeapText();
    return s.str();
}

std::vector<TPixel> BoardFixture::Picture()
{
    form_->PaintAll();
    const TBitmap& s = form_->Surface();
    std::vector<TPixel> pixels;
    for (int32_t y = 0; y < s.Height(); ++y)
        pixels.insert(pixels.end(), s.ScanLine(y), s.ScanLine(y) + s.Width());
    return pixels;
}

void BoardFixture::ExpectHeapConsistent() const
{
    std::set<std::pair<int32_t, int32_t>> cells;
    for (const auto& b : form_->Board->Bricks) {
        EXPECT_TRUE(b->X >= 0 && b->X <= 9 && b->Y >= 0 && b->Y <= 19) << b->X << "," << b->Y;
        // HeapText gives a single '1' however many bricks share a cell and looks only inside the
        // well, so duplicates and strays are caught here.
        EXPECT_TRUE(cells.insert({b->X, b->Y}).second) << "two bricks in " << b->X << "," << b->Y;
    }
    EXPECT_EQ(HeapText(), RowsText());
}
