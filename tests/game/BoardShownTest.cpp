/*
 * Checks the record of what the window already shows of the board, from which a repaint learns
 * what to copy. The table's cases start from a board copied whole at kPlace, apply some changes
 * and ask ToCopy for two rectangles, the well's and the panel's. A moved board, lost window pixels
 * or a copy cut short turn the answer into the whole board. The later tests cover the looks of the
 * well's cells and the panel's counters and preview, which hold until they are forgotten.
 */
#include "TBoardShown.h"
#include <gtest/gtest.h>
#include <ostream>

// For the failure messages; found where TRect is declared, in the global
// namespace.
static void PrintTo(const TRect& r, std::ostream* out)
{
    *out << "{" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << "}";
}

namespace {

constexpr TRect kWhole{0, 0, 407, 501};
constexpr TPoint kPlace{300, 200};

// A board whose window shows its last whole copy at kPlace.
TBoardShown Copied()
{
    // 251 is the column where the well ends and the panel begins: a change of {240, 10, 260, 20}
    // comes back as columns 240 to 251 and 251 to 260.
    TBoardShown shown(407, 501, 251);
    shown.Copied(kPlace, true);
    return shown;
}

}  // namespace

TEST(BoardShownTest, TheWindowGetsWhatChangedSinceTheLastWholeCopyOrAllOfIt)
{
    const struct {
        const char* what;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*after)(TBoardShown&);
        TPoint place;
        // A whole copy is expected as one rectangle in the well's place, running past column 251,
        // with the panel's left empty.
        TRect well, panel;
    } cases[] = {
        {"nothing changed", [](TBoardShown&) {}, kPlace, {}, {}},
        {"a cell", [](TBoardShown& s) { s.Changed({25, 50, 50, 75}); }, kPlace, {25, 50, 50, 75}, {}},
        {"two cells, one rectangle round them",
         [](TBoardShown& s) {
             s.Changed({25, 50, 50, 75});
             // The least left and top and the greatest right and bottom of both cells give {25,
             // 50, 225, 425}, so the unchanged cells between are copied too.
             s.Changed({200, 400, 225, 425});
         },
         kPlace,
         {25, 50, 225, 425},
         {}},
        {"the well and the panel apart",
         [](TBoardShown& s) {
             s.Changed({0, 0, 25, 25});
             s.Changed({330, 317, 407, 350});
         },
         kPlace,
         {0, 0, 25, 25},
         {330, 317, 407, 350}},
        {"a part across both, cut in two", [](TBoardShown& s) { s.Changed({240, 10, 260, 20}); }, kPlace,
         {240, 10, 251, 20}, {251, 10, 260, 20}},
        {"a part past the board, cut to it", [](TBoardShown& s) { s.Changed({-10, 490, 20, 600}); }, kPlace,
         {0, 490, 20, 501}, {}},
        {"the board moved", [](TBoardShown& s) { s.Changed({0, 0, 25, 25}); }, {301, 200}, kWhole, {}},
        {"the window's pixels were lost", [](TBoardShown& s) { s.ForgetWindow(); }, kPlace, kWhole, {}},
        {"the last copy was cut short",
         [](TBoardShown& s) {
             s.Changed({0, 0, 25, 25});
             // Although a copy was made after the change, the next one must be whole, not just the
             // cell or nothing.
             s.Copied(kPlace, false);
         },
         kPlace,
         kWhole,
         {}},
        {"a whole copy after one cut short",
         [](TBoardShown& s) {
             s.Copied(kPlace, false);
             s.Copied(kPlace, true);
             s.Changed({100, 100, 125, 125});
         },
         kPlace,
         {100, 100, 125, 125},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TBoardShown shown = Copied();
        c.after(shown);
        const auto copy = shown.ToCopy(c.place);
        EXPECT_EQ(copy[0], c.well);
        EXPECT_EQ(copy[1], c.panel);
    }
}

TEST(BoardShownTest, NothingIsKnownOfANewWindow)
{
    TBoardShown shown(407, 501, 251);
    const auto copy = shown.ToCopy(kPlace);
    EXPECT_EQ(copy[0], kWhole);
    EXPECT_EQ(copy[1], TRect{});
}

TEST(BoardShownTest, TheWellIsKnownOnlyWithTheTilesItWasPaintedWith)
{
    TBoardShown shown(407, 501, 251);
    // 0 is a tile set too, so a new record must not pass for a well painted with set 0.
    EXPECT_FALSE(shown.WellKnown(0));
    shown.StartWell(2);
    EXPECT_TRUE(shown.WellKnown(2));
    EXPECT_FALSE(shown.WellKnown(0));
    // The last cell: 10 columns by 20 rows are numbered 0 to 199.
    EXPECT_EQ(shown.Cell(199), TBoardShown::TCellLook{});
    shown.SetCell(199, {TBoardShown::TCellLook::Brick, 7});
    EXPECT_EQ(shown.Cell(199), (TBoardShown::TCellLook{TBoardShown::TCellLook::Brick, 7}));
    // A fresh well is all grey again.
    shown.StartWell(2);
    EXPECT_EQ(shown.Cell(199), TBoardShown::TCellLook{});
    shown.ForgetWell();
    EXPECT_FALSE(shown.WellKnown(2));
}

TEST(BoardShownTest, CountersShowNothingUntilWrittenAndAfterThePanelIsDrawn)
{
    TBoardShown shown(407, 501, 251);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(shown.ShowsCounter(i));
        // A counter not yet written must differ from one showing 0, or a first 0 would never be
        // drawn.
        EXPECT_FALSE(shown.Shows(i, 0));
    }
    shown.SetCounter(1, 0);
    // Even the least value counts as written, so it cannot double as the mark for an unknown
    // counter.
    shown.SetCounter(2, INT32_MIN);
    shown.SetPreview({277, 85, 377, 110});
    EXPECT_TRUE(shown.Shows(1, 0));
    EXPECT_FALSE(shown.Shows(1, 1));
    EXPECT_TRUE(shown.Shows(2, INT32_MIN));
    EXPECT_FALSE(shown.ShowsCounter(0));
    shown.ForgetPanel();
    EXPECT_FALSE(shown.ShowsCounter(1));
    EXPECT_FALSE(shown.ShowsCounter(2));
    EXPECT_EQ(shown.Preview(), TRect{});
}
