/*
 * Checks the 220 by 120 plate that TMsg draws for a caption: black frame, grey fill, caption above
 * and prompt below. SetText renders, and the tests then read pixels from Bitmap. FindInk reduces a
 * region to the box and brightest pixel of what isn't plate grey, which is held against positions
 * and TextEngine measurements. Where exact pixels matter, the plate is compared with a canvas
 * drawn by the test or with a second TMsg.
 */
#include "TMsg.h"
#include "TextEngine.h"
#include <cctype>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr TPixel kGrey = MakePixel(80, 80, 80);
constexpr TPixel kBlack = MakePixel(0, 0, 0);

// The caption's cell lies in rows 5 .. 38, the prompt's in rows 70 .. 98.
constexpr TRect kCaptionRows{2, 2, 218, 40};
// Right and bottom are exclusive, so the region stops short of the frame at 218. It starts above
// row 70 so that a prompt drawn a little too high is still found.
constexpr TRect kPromptRows{2, 66, 218, 118};

struct Ink {
    // Starts inside out, so the first inked pixel sets all four sides; with no ink it stays that
    // way, and the tests expect IsEmpty to be true for it.
    TRect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    // Pixels are compared as plain numbers, which orders them by brightness as long as they are
    // greys with equal channels, as the plate and its texts are.
    TPixel brightest = 0;
};

// Everything in a region of the plate that is not the plate's own grey.
Ink FindInk(const TMsg& msg, const TRect& region)
{
    Ink ink;
    for (int32_t y = region.Top; y < region.Bottom; ++y)
        for (int32_t x = region.Left; x < region.Right; ++x) {
            const TPixel p = msg.Bitmap->Pixel(x, y);
            if (p == kGrey)
                continue;
            // The new box is built in full from the old one before it is assigned. The + 1 keeps
            // right and bottom exclusive.
            ink.box = {std::min(ink.box.Left, x), std::min(ink.box.Top, y), std::max(ink.box.Right, x + 1),
                       std::max(ink.box.Bottom, y + 1)};
            ink.brightest = std::max(ink.brightest, p);
        }
    return ink;
}

TEST(TMsg, CreateMakesTheBitmapAndSetTextKeepsIt)
{
    TMsg msg;
    EXPECT_EQ(msg.Width(), 220);
    EXPECT_EQ(msg.Height(), 120);
    msg.SetText("Restart Game");
    EXPECT_EQ(msg.Text, "Restart Game");
    EXPECT_EQ(msg.Bitmap->Width(), 220);
    EXPECT_EQ(msg.Bitmap->Height(), 120);
}

// Two pixels of the frame show on each side: 0 and 1, then 218 and 219 across or 118 and 119 down.
// Grey has to begin right at column and row 2.
TEST(TMsg, FrameIsTheInnerPartOfAThreePixelBlackPen)
{
    TMsg msg;
    msg.SetText("Game Over");
    const TBitmap& b = *msg.Bitmap;
    for (int32_t y = 0; y < 120; ++y)
        for (int32_t x : {0, 1, 218, 219})
            ASSERT_EQ(b.Pixel(x, y), kBlack) << x << "," << y;
    for (int32_t x = 0; x < 220; ++x)
        for (int32_t y : {0, 1, 118, 119})
            ASSERT_EQ(b.Pixel(x, y), kBlack) << x << "," << y;
    // Between and below the two lines of text the plate is plain grey.
    for (int32_t y : {2, 3, 4, 40, 55, 69, 100, 117})
        for (int32_t x = 2; x < 218; ++x)
            ASSERT_EQ(b.Pixel(x, y), kGrey) << x << "," << y;
}

// x1 is the column where the caption's cell should start, before any leading blanks.
struct Caption {
    const char* text;
    int32_t x1;
};

// GoogleTest finds this by argument type, so it must stay in Caption's namespace; failures then
// show the text instead of raw bytes.
void PrintTo(const Caption& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class TMsgCaption : public ::testing::TestWithParam<Caption> {};

TEST_P(TMsgCaption, StartsJustRightOfItsEstimatedPosition)
{
    const auto [text, x1] = GetParam();
    TMsg msg;
    msg.SetText(text);
    // Leading blanks take their advance before the first glyph.
    TFont font;
    // Name and size have to match what TMsg uses for its caption, or the measured lead and height
    // are those of another font.
    font.Name = "Tahoma";
    font.Size = 22;
    const std::string caption = text;
    // For " Paused" this measures the single blank in front; for a caption without blanks it
    // measures no characters and adds nothing.
    const int32_t lead = TextEngine::Measure(font, caption.substr(0, caption.find_first_not_of(' '))).Width;

    const Ink ink = FindInk(msg, kCaptionRows);
    EXPECT_GE(ink.box.Left, x1 + lead);
    // Allows three pixels for the gap between a glyph's origin and its first ink.
    EXPECT_LE(ink.box.Left, x1 + lead + 3);
    EXPECT_GE(ink.box.Top, 5);
    EXPECT_LE(ink.box.Bottom, 5 + TextEngine::Measure(font, caption).Height);
    // Some pixel has to be fully covered, and none may be brighter than the text colour.
    EXPECT_EQ(ink.brightest, ColorToPixel(clSilver));
}

// The positions depend on length alone and fit 82 - length * 11 / 2 in whole numbers: nine
// characters give 82 - 49 = 33, and both ten-character captions give 27.
INSTANTIATE_TEST_SUITE_P(BoardCaptions, TMsgCaption,
                         ::testing::Values(Caption{"Start Game", 27}, Caption{"Game Start", 27},
                                           Caption{"Restart Game", 16}, Caption{"Game Over", 33},
                                           Caption{" Paused", 44}),
                         [](const ::testing::TestParamInfo<Caption>& info) {
                             // Test names may hold only letters and digits here, so "Start Game"
                             // becomes StartGame. What is left must still differ between captions.
                             std::string name;
                             for (const char* p = info.param.text; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

TEST(TMsg, PromptIsGreyAtFortyThreeSeventy)
{
    // Run with two captions to show that the prompt keeps its place and colour whatever stands
    // above it.
    for (const char* caption : {"Start Game", ""}) {
        TMsg msg;
        msg.SetText(caption);
        const Ink ink = FindInk(msg, kPromptRows);
        EXPECT_GE(ink.box.Left, 43) << caption;
        EXPECT_LE(ink.box.Left, 46) << caption;
        EXPECT_GE(ink.box.Top, 70) << caption;
        EXPECT_LT(ink.box.Top, 78) << caption;
        EXPECT_EQ(ink.brightest, ColorToPixel(clGray)) << caption;
    }
}

TEST(TMsg, EmptyCaptionLeavesOnlyFrameFillAndPrompt)
{
    TMsg msg;
    msg.SetText("");
    EXPECT_TRUE(FindInk(msg, kCaptionRows).box.IsEmpty());
    EXPECT_FALSE(FindInk(msg, kPromptRows).box.IsEmpty());
}

// Captions too long for the estimate start left of the plate and are cut at
// its edge; their solid cell covers the frame where it passes.
TEST(TMsg, LongCaptionsStartLeftOfThePlate)
{
    // The same rule as for the board captions: 15 characters give 82 - 82 = 0, 16 give -6 and 17
    // give -11.
    const std::pair<std::string, int32_t> cases[] = {
        {"ABCDEFGHIJKLMNO", 0}, {"ABCDEFGHIJKLMNOP", -6}, {"ABCDEFGHIJKLMNOPQ", -11}};
    for (const auto& [text, x1] : cases) {
        TMsg msg;
        msg.SetText(text);
        // Plate column 0 lies at column 40 here, so a caption starting at -11 is drawn whole from
        // 29 and the comparison does the cutting. The frame goes in before the text, because the
        // text's cell must cover it.
        TBitmap expected(300, 40);
        TCanvas& c = expected.Canvas();
        c.FillPixels({0, 0, 300, 40}, kGrey);
        c.FillPixels({40, 0, 42, 40}, kBlack);
        c.FillPixels({258, 0, 260, 40}, kBlack);
        c.Brush.Color = RGB(80, 80, 80);
        c.Font.Name = "Tahoma";
        c.Font.Size = 22;
        c.Font.Color = clSilver;
        c.TextOut(x1 + 40, 5, text);
        // Only the caption's rows are compared; the expected picture has no top or bottom frame
        // and no prompt.
        for (int32_t y = 5; y < 5 + c.TextHeight(text); ++y)
            for (int32_t x = 0; x < 220; ++x) {
                ASSERT_EQ(msg.Bitmap->Pixel(x, y), expected.Pixel(x + 40, y)) << text << " " << x << "," << y;
            }
    }
}

TEST(TMsg, EachRenderRepaintsTheWholePlate)
{
    TMsg fresh;
    fresh.SetText("Game Over");
    TMsg reused;
    // A longer caption first, so that anything the second render failed to repaint would show
    // beside the shorter one.
    reused.SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    reused.SetText("Game Over");
    for (int32_t y = 0; y < 120; ++y)
        for (int32_t x = 0; x < 220; ++x)
            ASSERT_EQ(reused.Bitmap->Pixel(x, y), fresh.Bitmap->Pixel(x, y)) << x << "," << y;
}

// A caption is drawn once and its plate copied when it comes back, so going
// back to an earlier caption must show that caption and nothing of the one
// between, as a plate drawn afresh does.
TEST(TMsg, ThePlateShowsEachCaptionItIsGiven)
{
    TMsg plate;
    // Covers a return to an earlier caption after another, the same caption twice running, and a
    // return after two others.
    for (const char* caption : {"Game Over", " Paused", "Game Over", "Game Over", "Start Game", "", " Paused"}) {
        SCOPED_TRACE(caption);
        plate.SetText(caption);
        TMsg fresh;
        fresh.SetText(caption);
        for (int32_t y = 0; y < plate.Height(); ++y)
            for (int32_t x = 0; x < plate.Width(); ++x)
                ASSERT_EQ(plate.Bitmap->Pixel(x, y), fresh.Bitmap->Pixel(x, y)) << x << "," << y;
    }
}

}  // namespace
