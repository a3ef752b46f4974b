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

// A seed deals the same pieces in every build, whatever its C++ library:
// the Linux and Windows programs and the web page. These are the kinds GCC's
// library has always dealt for the seeds.
TEST(BoardSeedTest, ASeedDealsTheSamePiecesInEveryBuild)
{
    const std::vector<int> seven{0, 2, 8, 3, 4, 10, 7, 5, 10, 3, 5, 2, 5, 0, 0, 4, 2, 0, 5, 5, 7,
                                 9, 8, 3, 4, 4, 0, 7, 3, 7, 10, 7, 2, 3, 4, 10, 10, 2, 0, 8, 6, 2};
    const std::vector<int> last{1, 1, 10, 6, 8, 5, 8, 8, 0, 3, 10, 5, 6, 7, 1, 7, 10, 1, 6, 7, 10,
                                9, 4, 8, 3, 5, 1, 3, 10, 4, 9, 5, 9, 9, 5, 3, 2, 6, 10, 8, 2, 7};
    EXPECT_EQ(KindsDealt(7), seven);
    EXPECT_EQ(KindsDealt(4294967295u), last);
}

}  // namespace
