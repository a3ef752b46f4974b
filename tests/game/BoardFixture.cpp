#include "BoardFixture.h"
#include <set>
#include <utility>

void BoardFixture::SetUp()
{
    window_ = std::make_unique<ScopedMainWindow>();
    form_ = &window_->Form();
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
    form_ = nullptr;
}

void BoardFixture::Deal(uint8_t current, uint8_t next)
{
    kinds_.clear();
    Queue({current, next});
    Board().NewGame();
}

void BoardFixture::Play(uint8_t current, uint8_t next)
{
    Deal(current, next);
    Key(vkReturn);
}

void BoardFixture::Put(int32_t col, int32_t row, int32_t kind)
{
    Board().Bricks.Add(std::make_unique<TBrick>(&Board(), TPoint{col, row}, kind, 25, 25));
    Board().Rows[std::size_t(row)][std::size_t(col)] = '1';
}

void BoardFixture::FillRow(int32_t row, const std::string& pattern)
{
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

void BoardFixture::ExpectHeapConsistent() const
{
    std::set<std::pair<int32_t, int32_t>> cells;
    for (const auto& b : form_->Board->Bricks) {
        EXPECT_TRUE(b->X >= 0 && b->X <= 9 && b->Y >= 0 && b->Y <= 19) << b->X << "," << b->Y;
        EXPECT_TRUE(cells.insert({b->X, b->Y}).second) << "two bricks in " << b->X << "," << b->Y;
    }
    EXPECT_EQ(HeapText(), RowsText());
}
