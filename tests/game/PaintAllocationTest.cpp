#include "BoardFixture.h"
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Counts every allocation of this test program, so a frame can be checked
// for creating nothing.
void* operator new(std::size_t size)
{
    ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

// GCC cannot tell that this delete pairs with the malloc in the new above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
#pragma GCC diagnostic pop

void operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }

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
    const long before = allocations;
    Board().Paint();
    Board().Paint();
    EXPECT_EQ(allocations - before, 0);
}
