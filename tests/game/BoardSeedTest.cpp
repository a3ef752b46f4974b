#include "TBoard.h"
#include "TFormMain.h"
#include "TScreen.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The kinds a freshly started program deals with the board seeded: the two
// of the first game and those of the next forty pieces.
std::vector<int> KindsDealt(uint32_t seed)
{
    Screen = {1024, 768};
    auto form = std::make_unique<TFormMain>();
    FormMain = form.get();
    form->DoCreate();
    form->Board->Seed(seed);
    form->DoShow();
    TBoard& board = *form->Board;
    std::vector<int> kinds{board.Current()->Kind, board.Next()->Kind};
    for (int i = 0; i < 40; ++i) {
        board.NextShape();
        kinds.push_back(board.Next()->Kind);
    }
    form.reset();
    FormMain = nullptr;
    return kinds;
}

TEST(BoardSeedTest, TheSameSeedDealsTheSamePieces)
{
    for (const uint32_t seed : {0u, 7u, 4294967295u}) {
        const std::vector<int> first = KindsDealt(seed);
        EXPECT_EQ(KindsDealt(seed), first) << "seed " << seed;
        EXPECT_NE(KindsDealt(seed + 1), first) << "seed " << seed;
        for (const int kind : first) {
            EXPECT_GE(kind, 0);
            EXPECT_LE(kind, 10);
        }
    }
}

}  // namespace
