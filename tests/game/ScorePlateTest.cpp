#include "KeyCodes.h"
#include "MemoryStore.h"
#include "ScopedMainWindow.h"
#include "TKeeper.h"
#include "TScorePlate.h"
#include <gtest/gtest.h>

namespace {

bool Apart(const TRect& a, const TRect& b, int32_t gap)
{
    return a.Right + gap <= b.Left || b.Right + gap <= a.Left || a.Bottom + gap <= b.Top || b.Bottom + gap <= a.Top;
}

// Where the plate goes on the logical screens the game is laid out on: a
// desktop, a large one, a 4K one at scale 2, phones held upright (scale 2 on
// a 1080 x 2340 screen) and sideways (scale 1), and the least screen.
TEST(ScorePlateLayout, StandsBesideOrBelowTheBoardOrNowhere)
{
    enum Where { Beside, Below, Nowhere };
    const struct {
        TScreen logical;
        Where where;
        TPoint at;
    } cases[] = {
        {{1024, 768}, Beside, {736, 160}},
        {{1920, 1080}, Beside, {1184, 316}},
        {{3840 / 2, 2160 / 2}, Beside, {1184, 316}},
        {{1080 / 2, 2340 / 2}, Below, {138, 887}},
        {{2340, 1080}, Beside, {1394, 316}},
        {{1366, 600}, Beside, {907, 160}},
        {{800, 600}, Nowhere, {}},
        {TFormMain::MinimumScreen, Nowhere, {}},
    };
    for (const auto& c : cases) {
        const ScopedMainWindow window(c.logical);
        const TFormMain& form = window.Form();
        const TScorePlate& plate = *form.ScorePlate;
        const std::string name = std::to_string(c.logical.Width) + " x " + std::to_string(c.logical.Height);
        ASSERT_EQ(plate.Placed, c.where != Nowhere) << name;
        if (c.where == Nowhere)
            continue;
        const TRect r = plate.BoundsRect();
        EXPECT_EQ((TPoint{r.Left, r.Top}), c.at) << name;
        const TRect frames{form.ShapeMain->Left, form.ShapeMain->Top, form.ShapeFade->Left + form.ShapeFade->Width,
                           form.ShapeFade->Top + form.ShapeFade->Height};
        EXPECT_TRUE(Apart(r, frames, TScorePlate::kGap)) << name;
        EXPECT_TRUE(Apart(r, form.MainImage->BoundsRect(), TScorePlate::kGap)) << name;
        EXPECT_TRUE(r.Left >= 0 && r.Top >= 0 && r.Right <= c.logical.Width && r.Bottom <= c.logical.Height) << name;
        if (c.where == Beside)
            EXPECT_GE(r.Left, frames.Right) << name;
        else
            EXPECT_GE(r.Top, frames.Bottom) << name;
    }
}

TScoreTable Table(std::initializer_list<int32_t> scores)
{
    TScoreTable table;
    for (const int32_t s : scores)
        table.Add({s, s / 2, s / 10 + 1, "2026-12-15"});
    return table;
}

// The plate's pixels: its outline and ground as the message plate's, the
// marked row on silver, the other rows on the ground.
TEST(ScorePlatePaint, MarksTheGameJustEndedOnSilver)
{
    const ScopedMainWindow window({1024, 768});
    TScorePlate& plate = *window->ScorePlate;
    EXPECT_FALSE(plate.Visible);
    plate.Show(Table({300, 200, 100}), 1);
    ASSERT_TRUE(plate.Visible);
    const TBitmap& b = *plate.Bitmap;
    EXPECT_EQ(b.PixelColor(0, 0), clBlack);
    EXPECT_EQ(b.PixelColor(TScorePlate::kWidth - 1, TScorePlate::kHeight - 1), clBlack);
    EXPECT_EQ(b.PixelColor(3, 3), RGB(80, 80, 80));
    // Row 1 (the second) is marked: silver from x 5 on, between its glyphs.
    const int32_t markedTop = 52 + 18;
    EXPECT_EQ(b.PixelColor(6, markedTop + 1), clSilver);
    EXPECT_EQ(b.PixelColor(TScorePlate::kWidth - 6, markedTop + 16), clSilver);
    EXPECT_EQ(b.PixelColor(6, markedTop - 17), RGB(80, 80, 80));
    EXPECT_EQ(b.PixelColor(6, markedTop + 19), RGB(80, 80, 80));
    // Its text is blue; the others' is silver.
    auto count = [&](int32_t top, TColor color) {
        int n = 0;
        for (int32_t y = top; y < top + 18; ++y)
            for (int32_t x = 0; x < TScorePlate::kWidth; ++x)
                n += b.PixelColor(x, y) == color;
        return n;
    };
    EXPECT_GT(count(markedTop, clBlue), 5);
    EXPECT_EQ(count(markedTop - 18, clBlue), 0);
    EXPECT_GT(count(markedTop - 18, clSilver), 5);
    // Rows past the table's end are bare ground.
    EXPECT_EQ(count(52 + 4 * 18, clSilver), 0);
    // Without a mark, no row is silver behind its text.
    plate.Show(Table({300, 200, 100}), std::nullopt);
    EXPECT_EQ(b.PixelColor(6, markedTop + 1), RGB(80, 80, 80));
    EXPECT_EQ(count(markedTop, clBlue), 0);
    plate.Show(TScoreTable(), std::nullopt);
    EXPECT_FALSE(plate.Visible);
}

}  // namespace

namespace {

// The whole path through the main window: a game ended with a score goes
// into the store and onto the wall, marked until the next game starts, and
// the tile set chosen is kept.
TEST(ScorePlateGame, AGameEndedWithAScoreShowsAtOnceMarkedUntilTheNextGame)
{
    TMemoryStore store;
    TKeeper keeper(&store, [](const std::string& line) { ADD_FAILURE() << line; });
    keeper.Load();
    const ScopedMainWindow window({1024, 768});
    TFormMain& form = window.Form();
    form.UseKeeper(&keeper);
    form.Board->NewGame();
    EXPECT_FALSE(form.ScorePlate->Visible);
    auto press = [&](uint16_t key) { form.FormKeyDown(&form, key, {}); };

    // A game without a score leaves nothing behind.
    press(vkReturn);
    press(vkEscape);
    EXPECT_FALSE(form.ScorePlate->Visible);
    EXPECT_TRUE(store.Records.empty());

    press(vkReturn);
    press(vkReturn);
    ASSERT_TRUE(form.Board->Timer->Enabled());
    form.Board->Score = 42;
    form.Board->Lines = 6;
    form.Board->Level = 2;
    press(vkEscape);
    ASSERT_TRUE(form.ScorePlate->Visible);
    EXPECT_EQ(form.ScorePlate->Marked(), 0u);
    const auto kept = TScoreTable::Parse(store.Records["scores.txt"]);
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->Entries.size(), 1u);
    EXPECT_EQ(kept->Entries[0].Score, 42);
    EXPECT_EQ(kept->Entries[0].Lines, 6);
    EXPECT_EQ(kept->Entries[0].Level, 2);
    // Painted on the wall at once: the plate's outline at its corner.
    EXPECT_EQ(form.Surface().PixelColor(form.ScorePlate->Left, form.ScorePlate->Top), clBlack);

    // "Game Start" keeps the mark; the new game takes it off.
    press(vkReturn);
    EXPECT_EQ(form.ScorePlate->Marked(), 0u);
    press(vkReturn);
    EXPECT_EQ(form.ScorePlate->Marked(), std::nullopt);
    EXPECT_TRUE(form.ScorePlate->Visible);

    press(vk3);
    TKeeper next(&store, [](const std::string&) {});
    next.Load();
    EXPECT_EQ(next.Settings().Get(Setting::TileSet), 2);
}

}  // namespace
