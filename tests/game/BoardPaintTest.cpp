#include "BoardFixture.h"
#include "FakeWindowHost.h"
#include "TextEngine.h"
#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr TPixel kWell = MakePixel(105, 105, 105);
constexpr TPixel kSilver = ColorToPixel(clSilver);
constexpr TPixel kMarker = MakePixel(250, 0, 250);

// Whether two pictures of width x height agree, given the row y of each.
// They are compared a row at a time, as an assertion per pixel took minutes
// under the sanitizers.
template <class RowOfA, class RowOfB>
::testing::AssertionResult SameRows(int32_t width, int32_t height, RowOfA rowOfA, RowOfB rowOfB)
{
    for (int32_t y = 0; y < height; ++y) {
        const TPixel* a = rowOfA(y);
        const TPixel* b = rowOfB(y);
        const auto [pa, pb] = std::mismatch(a, a + width, b);
        if (pa != a + width)
            return ::testing::AssertionFailure() << "first difference at " << (pa - a) << "," << y << ": "
                                                 << std::hex << *pa << " and " << *pb;
    }
    return ::testing::AssertionSuccess();
}

class BoardPaintTest : public BoardFixture {
protected:
    const TBitmap& Buffer() { return *Board().Buffer; }
    const TBitmap& Sheet() { return form_->Image->Picture(); }
    const TBitmap& PanelPicture() { return form_->OptionsImage->Picture(); }

    // A board with the plate and the shadow off, so only cells and bricks show.
    void Plain(uint8_t current, uint8_t next)
    {
        Deal(current, next);
        Board().MsgVisible = false;
        Board().ShadowVisible = false;
    }

    // Whether the 25 x 25 block at (x, y) of the buffer is the tile of the kind.
    ::testing::AssertionResult IsTile(int32_t x, int32_t y, int32_t kind)
    {
        for (int32_t dy = 0; dy < 25; ++dy)
            for (int32_t dx = 0; dx < 25; ++dx)
                if (Buffer().Pixel(x + dx, y + dy) != Sheet().Pixel(25 * kind + dx, 25 * form_->TileSet + dy))
                    return ::testing::AssertionFailure() << "differs at " << x + dx << "," << y + dy;
        return ::testing::AssertionSuccess();
    }

    // A game in play whose pieces come from the seed, as does every
    // RandomEvent after.
    std::mt19937 RandomGame(uint32_t seed)
    {
        std::mt19937 random(seed);
        Play(8, 4);
        for (int i = 0; i < 3000; ++i)
            Queue({uint8_t(random() % 11)});
        return random;
    }

    // A tick or a key a player may press; Esc only while the game runs, as
    // on a stopped game it would close the window.
    void RandomEvent(std::mt19937& random)
    {
        static constexpr uint16_t keys[] = {vkLeft, vkRight, vkUp, vkDown, vkSpace, vkReturn,
                                            vkP,    vk1,     vk2,  vk3,    vkEscape};
        if (random() % 3 == 0) {
            Tick();
            return;
        }
        const uint16_t key = keys[random() % std::size(keys)];
        if (key != vkEscape || Board().Timer->Enabled())
            Key(key);
    }

    // Whether the window shows the whole buffer at the board's place.
    ::testing::AssertionResult WindowShowsTheBuffer()
    {
        const TBitmap& surface = form_->Surface();
        const TBoard& board = Board();
        return SameRows(
            board.Width, board.Height, [&](int32_t y) { return Buffer().ScanLine(y); },
            [&](int32_t y) { return surface.ScanLine(board.Top + y) + board.Left; });
    }

    ::testing::AssertionResult IsFilled(int32_t left, int32_t top, int32_t right, int32_t bottom, TPixel p)
    {
        for (int32_t y = top; y <= bottom; ++y)
            for (int32_t x = left; x <= right; ++x)
                if (Buffer().Pixel(x, y) != p)
                    return ::testing::AssertionFailure()
                           << std::hex << Buffer().Pixel(x, y) << " at " << std::dec << x << "," << y;
        return ::testing::AssertionSuccess();
    }
};

}  // namespace

TEST_F(BoardPaintTest, WithoutPiecesNothingIsPainted)
{
    Reset();
    ScopedMainWindow window;
    TFormMain& form = window.Form();
    form.PaintAll();
    EXPECT_EQ(form.Board->Buffer->Pixel(0, 0), kSilver);
    form.Board->Paint();
    EXPECT_EQ(form.Board->Buffer->Pixel(0, 0), kSilver);
    EXPECT_EQ(form.Board->Buffer->Pixel(125, 250), kSilver);
}

TEST_F(BoardPaintTest, BricksFillExactlyTheirCells)
{
    Plain(0, 0);
    Put(0, 0, 3);
    Put(9, 19, 10);
    Board().Paint();
    EXPECT_TRUE(IsTile(0, 0, 3));
    EXPECT_EQ(Buffer().Pixel(25, 0), kWell);
    EXPECT_EQ(Buffer().Pixel(0, 25), kWell);
    EXPECT_TRUE(IsTile(225, 475, 10));
    EXPECT_EQ(Buffer().Pixel(224, 475), kWell);
    EXPECT_EQ(Buffer().Pixel(225, 474), kWell);
    EXPECT_EQ(Buffer().Pixel(250, 499), kSilver);
    EXPECT_EQ(Buffer().Pixel(249, 500), kSilver);
    EXPECT_TRUE(IsTile(125, 0, 0));
}

TEST_F(BoardPaintTest, WellIsEvenGreyAndTheStripsStaySilver)
{
    Plain(4, 0);
    Board().Paint();
    Current().SetPos({6, 19});
    Board().Paint();
    EXPECT_TRUE(IsFilled(0, 0, 149, 474, kWell));
    EXPECT_TRUE(IsFilled(250, 0, 251, 500, kSilver));
    EXPECT_TRUE(IsFilled(0, 500, 249, 500, kSilver));
    EXPECT_TRUE(IsFilled(399, 0, 406, 500, kSilver));
    EXPECT_TRUE(IsFilled(252, 497, 398, 500, kSilver));
}

TEST_F(BoardPaintTest, ShadeGreyDependsOnTheShadowDepth)
{
    const struct {
        int32_t posY;
        int32_t depth;
        uint8_t grey;
    } cases[] = {{0, 20, 85}, {9, 11, 103}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        Plain(0, 0);
        Current().SetPos({5, c.posY});
        Board().ShadowVisible = Board().UpdateShadow();
        ASSERT_EQ(Board().ShadowDepth, c.depth);
        Board().Paint();
        EXPECT_TRUE(IsFilled(125, 475, 149, 499, MakePixel(c.grey, c.grey, c.grey)));
        EXPECT_EQ(Buffer().Pixel(124, 475), kWell);
        EXPECT_EQ(Buffer().Pixel(150, 499), kWell);
        EXPECT_EQ(Buffer().Pixel(125, 474), kWell);
        EXPECT_EQ(Buffer().Pixel(125, 500), kSilver);
        EXPECT_TRUE(IsTile(125, 25 * c.posY, 0));
    }
    Plain(0, 0);
    Current().SetPos({5, 10});
    Board().ShadowVisible = Board().UpdateShadow();
    Board().Paint();
    EXPECT_TRUE(IsFilled(125, 475, 149, 499, kWell));
}

TEST_F(BoardPaintTest, ShadeOfEachBrickFollowsItsBrick)
{
    // The T's shade lies over the next brick's cell; a later brick covers it.
    Plain(8, 0);
    Current().SetShadow({4, 1});
    Board().ShadowVisible = true;
    Board().ShadowDepth = 20;
    Board().Paint();
    const TPixel shade = MakePixel(85, 85, 85);
    EXPECT_TRUE(IsTile(100, 0, 8));
    EXPECT_TRUE(IsTile(125, 25, 8));
    EXPECT_TRUE(IsFilled(100, 25, 124, 49, shade));
    EXPECT_TRUE(IsFilled(150, 25, 174, 49, shade));
    EXPECT_TRUE(IsFilled(125, 50, 149, 74, shade));
}

TEST_F(BoardPaintTest, PlateCoversExactlyItsArea)
{
    Plain(0, 0);
    Put(0, 6, 2);
    Put(1, 7, 2);
    Board().MsgVisible = true;
    TBitmap& plate = *Board().Msg->Bitmap;
    plate.Canvas().FillPixels({0, 0, plate.Width(), plate.Height()}, kMarker);
    Board().Paint();
    EXPECT_TRUE(IsFilled(10, 160, 229, 279, kMarker));
    EXPECT_EQ(Buffer().Pixel(9, 160), Sheet().Pixel(50 + 9, 10));
    EXPECT_EQ(Buffer().Pixel(230, 200), kWell);
    EXPECT_EQ(Buffer().Pixel(100, 159), kWell);
    EXPECT_EQ(Buffer().Pixel(100, 280), kWell);
    EXPECT_EQ(Buffer().Pixel(229, 279), kMarker);
}

// The plate is copied into the buffer again only when needed; whatever
// happens under it or to its caption while it shows, the buffer must show
// the plate's picture there.
TEST_F(BoardPaintTest, ThePlateStaysOnTopOfWhatChangesUnderIt)
{
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"nothing", [] {}},
        {"a new caption", [this] { Board().ShowMsg("Game Over"); }},
        {"a brick under it", [this] { Put(4, 8, 2); }},
        {"the piece moved under it", [this] { Current().SetPos({3, 7}); }},
        {"new tiles", [this] { form_->TileSet = 2; }},
        {"the panel drawn afresh", [this] { Board().DrawPanel(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Plain(3, 0);
        Board().ShowMsg("Start Game");
        Board().Paint();
        c.change();
        Board().Paint();
        const TBitmap& plate = *Board().Msg->Bitmap;
        EXPECT_TRUE(SameRows(
            plate.Width(), plate.Height(), [&](int32_t y) { return plate.ScanLine(y); },
            [&](int32_t y) { return Buffer().ScanLine(160 + y) + 10; }));
    }
}

TEST_F(BoardPaintTest, AMovedPieceLeavesPlainGrey)
{
    Plain(3, 0);
    Board().Paint();
    EXPECT_TRUE(IsTile(100, 0, 3));
    Current().SetPos({4, 5});
    Board().Paint();
    EXPECT_TRUE(IsFilled(100, 0, 149, 49, kWell));
    EXPECT_TRUE(IsTile(100, 125, 3));
    EXPECT_TRUE(IsTile(125, 150, 3));
}

TEST_F(BoardPaintTest, PaintCopiesTheWholeBufferToTheWindow)
{
    Plain(3, 4);
    form_->PaintAll();
    Current().SetPos({0, 19});
    Board().Repaint();
    EXPECT_TRUE(WindowShowsTheBuffer());
}

TEST_F(BoardPaintTest, NextPieceIsCentredInThePreview)
{
    const struct {
        uint8_t kind;
        int32_t left, right, bottom;
    } cases[] = {
        {0, 314, 338, 109}, {7, 302, 351, 109}, {9, 302, 351, 134}, {10, 289, 363, 109},
        {8, 289, 363, 134}, {4, 277, 376, 109}, {2, 289, 363, 134},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        Deal(0, c.kind);
        const TShape& next = *Board().Next();
        int32_t left = 1000, right = 0, bottom = 0;
        for (int i = 0; i < next.Count(); ++i) {
            const int32_t w = next.Extent(emMaxX);
            const int32_t x = 277 + (100 - 25 * w) / 2 + 25 * (next.Brick(i)->X - 1);
            const int32_t y = 85 + 25 * (next.Brick(i)->Y - 1);
            EXPECT_TRUE(IsTile(x, y, c.kind));
            left = std::min(left, x);
            right = std::max(right, x + 24);
            bottom = std::max(bottom, y + 24);
        }
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
        EXPECT_EQ(bottom, c.bottom);
        EXPECT_EQ(Buffer().Pixel(c.left - 1, 85), PanelPicture().Pixel(c.left - 1 - 252, 85));
        EXPECT_EQ(Buffer().Pixel(c.right + 1, 85), PanelPicture().Pixel(c.right + 1 - 252, 85));
        EXPECT_EQ(Buffer().Pixel(c.left, 84), PanelPicture().Pixel(c.left - 252, 84));
        EXPECT_EQ(Buffer().Pixel(c.left, c.bottom + 1), PanelPicture().Pixel(c.left - 252, c.bottom + 1));
    }
}

TEST_F(BoardPaintTest, PanelShowsThePictureOnSilver)
{
    Deal(0, 0);
    const TBitmap& picture = PanelPicture();
    ASSERT_EQ(picture.Width(), 147);
    ASSERT_EQ(picture.Height(), 497);
    for (int32_t y : {0, 40, 300, 496})
        for (int32_t x : {0, 20, 146})
            EXPECT_EQ(Buffer().Pixel(252 + x, y), picture.Pixel(x, y)) << x << "," << y;
    EXPECT_EQ(form_->Cursor(), crNone);
}

TEST_F(BoardPaintTest, DigitKeysRedrawThePreviewWithTheNewTiles)
{
    Deal(0, 5);
    Key(vk3);
    EXPECT_TRUE(IsTile(289, 85, 5));
    Key(vk1);
    EXPECT_TRUE(IsTile(289, 85, 5));
}

TEST_F(BoardPaintTest, CountersAreWrittenInBlueBesideTheirLabels)
{
    TFont font;
    font.Name = "Arial";
    font.Size = 20;
    ASSERT_GT(TextEngine::Measure(font, "0").Width, 0) << "the text engine measures no width: are the fonts built in?";
    Deal(0, 0);
    auto blueIn = [&](int32_t left, int32_t top, int32_t right, int32_t bottom) {
        int n = 0;
        for (int32_t y = top; y <= bottom; ++y)
            for (int32_t x = left; x <= right; ++x) {
                const TPixel p = Buffer().Pixel(x, y);
                const int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
                n += b > r + 80 && b > g + 80;
            }
        return n;
    };
    for (int32_t top : {218, 266, 317}) {
        SCOPED_TRACE(top);
        EXPECT_GT(blueIn(330, top, 406, top + 31), 20);
        EXPECT_EQ(blueIn(300, top, 329, top + 31), 0);
    }
}

// Up to five digits a counter keeps its 20 points. A longer one is written in
// the largest size at which every digit fits between x 330 and the board's
// right edge, from the same left edge, in the same blue, on the same baseline.
TEST_F(BoardPaintTest, LongCountersShrinkJustEnoughToShowEveryDigit)
{
    const struct {
        int32_t value;
        bool shrunk;
    } cases[] = {{99999, false}, {100000, true}, {INT32_MAX, true}};
    const int32_t tops[] = {218, 266, 317};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Deal(0, 0);
        Board().Lines = c.value;
        Board().Level = c.value;
        Board().Score = c.value;
        Board().DrawNext();
        const std::string text = std::to_string(c.value);
        TFont font;
        font.Name = "Arial";
        font.Color = clBlue;
        font.Size = 20;
        const int32_t ascent = TextEngine::Measure(font, text).Ascent;
        // The text as it would look at a given size on a panel wide enough for any number.
        auto drawn = [&](int32_t size) {
            font.Size = size;
            auto wide = std::make_unique<TBitmap>(1000, 501);
            TCanvas& canvas = wide->Canvas();
            canvas.FillPixels({0, 0, 1000, 501}, kSilver);
            canvas.Draw(252, 0, PanelPicture());
            canvas.Brush.Color = clSilver;
            canvas.Font = font;
            for (int32_t top : tops)
                canvas.TextOut(330, top + ascent - TextEngine::Measure(font, text).Ascent, text);
            return wide;
        };
        auto matches = [&](const TBitmap& wide) {
            for (int32_t y = 200; y < 360; ++y)
                for (int32_t x = 300; x < 407; ++x)
                    if (wide.Pixel(x, y) != Buffer().Pixel(x, y))
                        return false;
            return true;
        };
        int32_t size = 20;
        while (size > 0 && !matches(*drawn(size)))
            --size;
        ASSERT_GT(size, 0) << "the counters match the text at no size";
        EXPECT_EQ(size < 20, c.shrunk);
        const auto wide = drawn(size);
        for (int32_t y = 200; y < 360; ++y)
            for (int32_t x = 407; x < 1000; ++x)
                ASSERT_EQ(wide->Pixel(x, y), kSilver) << "cut off at " << x << "," << y;
        font.Size = size + 1;
        if (c.shrunk) {
            EXPECT_GT(330 + TextEngine::Measure(font, text).Width, 407) << "a larger size would fit";
        }
    }
}

// The panel is kept up to date part by part: a new next piece wipes only the
// last preview and a changed counter only its own band. Whatever came before,
// it must look as the panel drawn afresh for the same piece and counters,
// here drawn by a second window's board.
TEST_F(BoardPaintTest, PanelKeptPartByPartLooksAsOneDrawnAfresh)
{
    const struct {
        uint8_t next;
        int32_t lines, level, score;
    } steps[] = {
        {4, 0, 1, 0},         {0, 7, 2, 10},        {8, 1234567890, 21, 9081}, {7, 3, 1, INT32_MAX},
        {10, 0, 1, 0},        {5, 99999, 100000, 8}, {1, 8, 8, 8},             {2, 1802699500, 11, 56738},
        {9, 4, 1, 11},        {3, 4, 1, 11},        {6, 0, 1, 0},              {4, 0, 1, 0},
    };
    Deal(0, 0);
    TBoard& kept = Board();
    ScopedMainWindow other;
    TBoard& fresh = other.Board();
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const auto& s = steps[i];
        SCOPED_TRACE(i);
        kept.Lines = fresh.Lines = s.lines;
        kept.Level = fresh.Level = s.level;
        kept.Score = fresh.Score = s.score;
        Queue({s.next});
        kept.NextShape();
        fresh.NextKind = [&] { return s.next; };
        fresh.Shapes.Clear();
        fresh.AddShape();
        fresh.AddShape();
        fresh.DrawPanel();
        fresh.DrawNext();
        ASSERT_TRUE(SameRows(
            157, 501, [&](int32_t y) { return kept.Buffer->ScanLine(y) + 250; },
            [&](int32_t y) { return fresh.Buffer->ScanLine(y) + 250; }))
            << "x counted from 250";
    }
}

// The well is painted cell by cell where its picture changed since the last
// paint. After any run of keys and ticks it must look as a well painted
// afresh, which it is after the panel has been drawn again.
TEST_F(BoardPaintTest, WellPaintedWhereItChangedLooksAsOnePaintedAfresh)
{
    const uint32_t seed = 20261215;
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random = RandomGame(seed);
    Board().Paint();
    for (int event = 0; event < 1500; ++event) {
        SCOPED_TRACE(event);
        RandomEvent(random);
        Board().Paint();
        if (random() % 4 != 0)
            continue;
        const std::vector<TPixel> painted(Buffer().ScanLine(0), Buffer().ScanLine(0) + 407 * 501);
        Board().DrawPanel();
        Board().DrawNext();
        Board().Paint();
        ASSERT_TRUE(SameRows(
            407, 501, [&](int32_t y) { return painted.data() + std::ptrdiff_t(y) * 407; },
            [&](int32_t y) { return Buffer().ScanLine(y); }));
    }
}

// The board copies to the window only what it drew since its last whole
// copy, unless the form has painted since. Whatever the run of keys, ticks
// and paints of the form (some while the board is hidden, so that the wall
// covers its place, some of part of the board only), the window must show
// the buffer.
TEST_F(BoardPaintTest, WindowShowsTheBufferAfterAnyRunOfEvents)
{
    const uint32_t seed = 20261216;
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random = RandomGame(seed);
    form_->PaintAll();
    TBoard& board = Board();
    for (int event = 0; event < 1500; ++event) {
        SCOPED_TRACE(event);
        switch (random() % 16) {
        case 0:
            board.Visible = false;
            form_->PaintAll();
            board.Visible = true;
            break;
        case 1:
            // What a hidden board draws reaches the window later, and not all
            // of it with a paint of part of the board.
            board.Visible = false;
            Key(vkSpace);
            Key(vkReturn);
            board.Visible = true;
            form_->PaintRegion(Bounds(board.Left + 100, board.Top + 150, 200, 100));
            break;
        default:
            RandomEvent(random);
        }
        board.Repaint();
        ASSERT_TRUE(WindowShowsTheBuffer());
    }
}

// The board copies only what changed while the window keeps what it copied
// there. A window system may replace the window's pixels with new ones at
// the same place in memory and of the same size, or with new ones elsewhere;
// the form may size its own pixels down and up again between two paints.
// The next paint must show the whole board in each case.
TEST_F(BoardPaintTest, ReplacedPixelsGetTheWholeBoard)
{
    enum What { BlankInPlace, NewOfTheSameSize, OwnPixelsSizedDownAndUp };
    for (What what : {BlankInPlace, NewOfTheSameSize, OwnPixelsSizedDownAndUp}) {
        SCOPED_TRACE(int(what));
        Reset();
        FakeWindowHost host(form_->Width, form_->Height);
        if (what != OwnPixelsSizedDownAndUp)
            form_->AttachHost(&host);
        Play(8, 4);
        form_->PaintAll();
        Tick();
        ASSERT_TRUE(WindowShowsTheBuffer());
        switch (what) {
        case BlankInPlace:
            host.Blank();
            break;
        case NewOfTheSameSize:
            host.Resize(form_->Width, form_->Height);
            break;
        case OwnPixelsSizedDownAndUp:
            form_->Height -= 100;
            form_->Surface();
            form_->Height += 100;
            break;
        }
        Tick();
        EXPECT_TRUE(WindowShowsTheBuffer());
        form_->AttachHost(nullptr);
    }
}
