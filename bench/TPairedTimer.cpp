#include "TPairedTimer.h"
#include "AllocCounter.h"
#include <cstring>

TPairedTimer::TPairedTimer(benchmark::State& state, const TBitmap& board)
    : state_(state), board_(board), copy_(std::size_t(board.Width()) * std::size_t(board.Height()))
{
}

TPairedTimer::~TPairedTimer()
{
    if (count_ == 0 || baseSeconds_ <= 0)
        return;
    state_.counters["x_memcpy"] = opSeconds_ / baseSeconds_;
    state_.counters["memcpy_us"] = baseSeconds_ / double(count_) * 1e6;
    state_.counters["allocs"] = double(allocs_) / double(count_);
}

uint64_t TPairedTimer::Allocations() { return AllocationCount(); }

void TPairedTimer::CopyBoard()
{
    // The board's buffer has no padding, so one copy moves all of it.
    std::memcpy(copy_.data(), board_.ScanLine(0), copy_.size() * sizeof(TPixel));
    benchmark::DoNotOptimize(copy_.data());
    benchmark::ClobberMemory();
}
