#include "TPairedTimer.h"
#include "AllocCounter.h"
#include <algorithm>
#include <cstring>

namespace {

// Enough for every iteration of a default run, so the lists do not grow
// (and allocate) while the loop runs.
constexpr std::size_t kReserved = 1 << 16;

}  // namespace

TPairedTimer::TPairedTimer(benchmark::State& state, const TBitmap& board)
    : state_(state), board_(board), copy_(std::size_t(board.Width()) * std::size_t(board.Height()))
{
    opSeconds_.reserve(kReserved);
    baseSeconds_.reserve(kReserved);
}

TPairedTimer::~TPairedTimer()
{
    if (opSeconds_.empty())
        return;
    const double count = double(opSeconds_.size());
    const double op = Median(opSeconds_);
    const double base = Median(baseSeconds_);
    state_.counters["x_memcpy"] = base > 0 ? op / base : 0;
    state_.counters["median_us"] = op * 1e6;
    state_.counters["memcpy_us"] = base * 1e6;
    state_.counters["allocs"] = double(allocs_) / count;
}

uint64_t TPairedTimer::Allocations() { return AllocationCount(); }

double TPairedTimer::Median(std::vector<double>& v)
{
    auto mid = v.begin() + std::ptrdiff_t(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

void TPairedTimer::Keep(double opSeconds, double baseSeconds)
{
    opSeconds_.push_back(opSeconds);
    baseSeconds_.push_back(baseSeconds);
}

void TPairedTimer::CopyBoard()
{
    // The board's buffer has no padding, so one copy moves all of it.
    std::memcpy(copy_.data(), board_.ScanLine(0), copy_.size() * sizeof(TPixel));
    benchmark::DoNotOptimize(copy_.data());
    benchmark::ClobberMemory();
}
