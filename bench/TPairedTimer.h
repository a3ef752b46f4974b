#pragma once
#include "TBitmap.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <vector>

// Times an operation and, right after it in the same iteration, the baseline:
// a plain memcpy of the picture given, the board's 407 x 501 buffer for the
// drawing benchmarks. Both see the same machine
// load and the same caches, so their ratio holds where absolute times drift.
// The ratio ("x_memcpy") is taken between the medians of the single
// iterations, so that an iteration cut by another process does not count.
// The iteration time reported is the operation's alone; "allocs" counts the
// allocations per operation.
class TPairedTimer {
public:
    TPairedTimer(benchmark::State& state, const TBitmap& board);
    ~TPairedTimer();

    template <class Op>
    void Time(Op&& op)
    {
        using Clock = std::chrono::steady_clock;
        const uint64_t allocsBefore = Allocations();
        const auto t0 = Clock::now();
        op();
        const auto t1 = Clock::now();
        const uint64_t allocsAfter = Allocations();
        CopyBoard();
        const auto t2 = Clock::now();
        const double opSeconds = std::chrono::duration<double>(t1 - t0).count();
        Keep(opSeconds, std::chrono::duration<double>(t2 - t1).count());
        allocs_ += allocsAfter - allocsBefore;
        state_.SetIterationTime(opSeconds);
    }

private:
    static uint64_t Allocations();
    static double Median(std::vector<double>& v);
    void CopyBoard();
    void Keep(double opSeconds, double baseSeconds);

    benchmark::State& state_;
    const TBitmap& board_;
    std::vector<TPixel> copy_;
    std::vector<double> opSeconds_;
    std::vector<double> baseSeconds_;
    uint64_t allocs_ = 0;
};
