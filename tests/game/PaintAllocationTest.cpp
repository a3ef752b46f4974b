/*
 * Checks that repainting the board allocates nothing; one full paint comes before the count, so
 * allocations made only the first time are left out.
 */
#include "AllocCounter.h"
#include "BoardFixture.h"

namespace {

using PaintAllocationTest = BoardFixture;

}  // namespace

TEST_F(PaintAllocationTest, AFrameAllocatesNothing)
{
    Play(8, 4);
    Put(0, 19, 2);
    Board().ShadowVisible = true;
    Board().MsgVisible = true;
    form_->PaintAll();
    const uint64_t before = AllocationCount();
    Board().Paint();
    Board().Paint();
    EXPECT_EQ(AllocationCount() - before, 0u);
}
