/*
 * Checks which key codes TTouchGestures makes out of finger events. Each case plays a list of
 * steps into one recogniser, which carries the gesture's state from step to step, and compares the
 * keys gathered over the whole list. The layout is handed over just with Down, so later moves and
 * lifts have to work from what was known at the touch. Click is tested apart from this: it takes a
 * layout and a single point and answers with one key, or 0 for none.
 */
#include "KeyCodes.h"
#include "TTouchGestures.h"
#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A well of 10 by 20 cells of 25 pixels at (100, 100), the plate over its
// middle, "Pause" and "Quit" in the panel beside it.
const TTouchLayout kLayout{{100, 100, 351, 601}, {110, 260, 310, 360}, 25, {352, 518, 438, 558}, {438, 518, 499, 558}};

// A cancel step uses none of the other fields, because Cancel takes no arguments and ends the
// gesture for all fingers.
struct TStep {
    char Kind;  // d: down, m: move, u: up, c: cancel
    int32_t Id;
    int32_t X;
    int32_t Y;
};

// The keys are listed in the order they must be sent. Layout comes last with a default, so that a
// case names one only when it differs from kLayout.
struct TCase {
    std::string Name;
    std::vector<TStep> Steps;
    std::vector<uint16_t> Keys;
    TTouchLayout Layout = kLayout;
};

// Distances are in cells of 25 pixels. A tap may stray 12 pixels on either axis, and 13 spoils it
// even if the finger returns. Columns count from where the finger went down: from 200, x = 225
// sends the first right, 249 adds nothing and 250 sends the second; going back to 200 sends two
// lefts. A drop needs two full cells, so 50 pixels down sends it and 49 does not, and a swipe that
// has gone sideways no longer drops.
const std::vector<TCase> kCases = {
    {"tap on the well turns", {{'d', 1, 200, 150}, {'u', 1, 200, 150}}, {vkUp}},
    {"tap on the plate confirms", {{'d', 1, 200, 300}, {'u', 1, 200, 300}}, {vkReturn}},
    {"tap beside the well does nothing", {{'d', 1, 50, 150}, {'u', 1, 50, 150}}, {}},
    {"tap on the well's last pixel", {{'d', 1, 350, 600}, {'u', 1, 350, 600}}, {vkUp}},
    {"tap just past the well", {{'d', 1, 351, 600}, {'u', 1, 351, 600}}, {}},
    {"a tap may wander half a cell", {{'d', 1, 200, 150}, {'m', 1, 212, 138}, {'u', 1, 212, 162}}, {vkUp}},
    {"further it is no tap", {{'d', 1, 200, 150}, {'m', 1, 213, 150}, {'u', 1, 200, 150}}, {}},
    {"one column per cell right", {{'d', 1, 200, 150}, {'m', 1, 224, 150}, {'m', 1, 260, 152}}, {vkRight, vkRight}},
    {"the columns come as the finger goes",
     {{'d', 1, 200, 150}, {'m', 1, 225, 150}, {'m', 1, 249, 150}, {'u', 1, 250, 150}},
     {vkRight, vkRight}},
    {"three cells left in one move", {{'d', 1, 300, 150}, {'m', 1, 225, 160}, {'u', 1, 225, 160}}, {vkLeft, vkLeft, vkLeft}},
    {"there and back", {{'d', 1, 200, 150}, {'m', 1, 250, 150}, {'m', 1, 200, 150}, {'u', 1, 180, 150}},
     {vkRight, vkRight, vkLeft, vkLeft}},
    {"a swipe counts from anywhere", {{'d', 1, 20, 20}, {'m', 1, 45, 20}, {'u', 1, 45, 20}}, {vkRight}},
    {"down two cells drops", {{'d', 1, 200, 150}, {'m', 1, 205, 200}, {'u', 1, 205, 200}}, {vkSpace}},
    {"down short of two cells does not", {{'d', 1, 200, 150}, {'m', 1, 200, 199}, {'u', 1, 200, 199}}, {}},
    {"a drop is sent once", {{'d', 1, 200, 150}, {'m', 1, 200, 210}, {'m', 1, 200, 400}, {'u', 1, 260, 450}}, {vkSpace}},
    {"a sagging sideways swipe only moves", {{'d', 1, 200, 150}, {'m', 1, 230, 200}, {'u', 1, 230, 200}}, {vkRight}},
    {"up does nothing", {{'d', 1, 200, 400}, {'m', 1, 200, 300}, {'u', 1, 200, 200}}, {}},
    {"two-finger tap pauses",
     {{'d', 1, 200, 150}, {'d', 2, 260, 160}, {'u', 1, 200, 150}, {'u', 2, 260, 160}}, {vkP}},
    {"two-finger tap lifted in the other order",
     {{'d', 1, 200, 300}, {'d', 2, 260, 300}, {'u', 2, 260, 300}, {'u', 1, 200, 300}}, {vkP}},
    {"two fingers that slide do nothing",
     {{'d', 1, 200, 150}, {'d', 2, 260, 160}, {'m', 2, 320, 160}, {'u', 1, 200, 150}, {'u', 2, 320, 160}}, {}},
    {"a second finger after a swipe adds nothing",
     {{'d', 1, 200, 150}, {'m', 1, 225, 150}, {'d', 2, 100, 100}, {'u', 2, 100, 100}, {'u', 1, 225, 150}}, {vkRight}},
    {"taken away by the system", {{'d', 1, 200, 150}, {'c', 0, 0, 0}, {'u', 1, 200, 150}}, {}},
    {"a new touch after one taken away", {{'d', 1, 200, 150}, {'c', 0, 0, 0}, {'d', 2, 200, 150}, {'u', 2, 200, 150}},
     {vkUp}},
    {"an unknown finger's end", {{'u', 7, 200, 150}}, {}},
    {"where no plate shows a tap there turns", {{'d', 1, 200, 300}, {'u', 1, 200, 300}}, {vkUp},
     TTouchLayout{kLayout.Well, {}, 25, {}, {}}},
    {"a tap on Pause pauses", {{'d', 1, 360, 530}, {'u', 1, 361, 531}}, {vkP}},
    {"a tap on Quit ends the game", {{'d', 1, 440, 550}, {'u', 1, 440, 550}}, {vkEscape}},
    {"beside Quit is nothing", {{'d', 1, 499, 550}, {'u', 1, 499, 550}}, {}},
    {"a finger that wanders on Pause is no tap", {{'d', 1, 360, 530}, {'m', 1, 375, 530}, {'u', 1, 375, 530}}, {}},
    {"two fingers on Quit pause", {{'d', 1, 440, 550}, {'d', 2, 460, 550}, {'u', 1, 440, 550}, {'u', 2, 460, 550}},
     {vkP}},
    {"a form with nothing to touch", {{'d', 1, 200, 150}, {'m', 1, 300, 150}, {'u', 1, 300, 300}}, {}, TTouchLayout{}},
};

class TouchGestures : public testing::TestWithParam<TCase> {};

TEST_P(TouchGestures, SendsTheKeysOfTheGesture)
{
    const TCase& c = GetParam();
    TTouchGestures gestures;
    std::vector<uint16_t> keys;
    // Down, Move and Up may each return no keys, one or several, so their results are joined. A
    // case therefore fixes the order of the keys but not which step sent them.
    for (const TStep& s : c.Steps) {
        std::vector<uint16_t> sent;
        switch (s.Kind) {
        case 'd': sent = gestures.Down(s.Id, {s.X, s.Y}, c.Layout); break;
        case 'm': sent = gestures.Move(s.Id, {s.X, s.Y}); break;
        case 'u': sent = gestures.Up(s.Id, {s.X, s.Y}); break;
        default: gestures.Cancel(); break;
        }
        keys.insert(keys.end(), sent.begin(), sent.end());
    }
    EXPECT_EQ(keys, c.Keys);
}

// Test names may hold only letters, digits and underscores, so other characters become
// underscores. Two case names must still differ after that, as the framework requires unique
// names. The cast matters because isalnum is undefined for negative char values.
std::string CaseName(const testing::TestParamInfo<TCase>& info)
{
    std::string name;
    for (char ch : info.param.Name)
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, TouchGestures, testing::ValuesIn(kCases), CaseName);

TEST(TouchGesturesClick, AClickTakesOnlyPauseAndQuit)
{
    // These points are the first and last pixels of the two buttons, which share an edge: column
    // 437 is still Pause and 438 is already Quit.
    EXPECT_EQ(TTouchGestures::Click(kLayout, {352, 518}), vkP);
    EXPECT_EQ(TTouchGestures::Click(kLayout, {437, 557}), vkP);
    EXPECT_EQ(TTouchGestures::Click(kLayout, {438, 518}), vkEscape);
    EXPECT_EQ(TTouchGestures::Click(kLayout, {498, 557}), vkEscape);
    EXPECT_EQ(TTouchGestures::Click(kLayout, {499, 530}), 0);
    EXPECT_EQ(TTouchGestures::Click(kLayout, {400, 517}), 0);
    // This point is on the plate, where a finger's tap would send vkReturn; a click there gives
    // nothing.
    EXPECT_EQ(TTouchGestures::Click(kLayout, {200, 300}), 0);
    // Empty rectangles hold no point, so a layout without buttons gives no key anywhere.
    EXPECT_EQ(TTouchGestures::Click(TTouchLayout{}, {400, 530}), 0);
}

}  // namespace
