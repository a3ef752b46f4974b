#pragma once
#include "TBitmap.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <vector>

// Times an operation and, right after it in the same iteration, the baseline:
// a plain memcpy of the board's 407 x 501 buffer. Both see the same machine
// load and the same caches, so their ratio holds where absolute times drift.
// The iteration time reported is the operation's alone; the counters carry
// the ratio ("x_memcpy") and the allocations per operation ("allocs").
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
        opSeconds_ += opSeconds;
        baseSeconds_ += std::chrono::duration<double>(t2 - t1).count();
        allocs_ += allocsAfter - allocsBefore;
        ++count_;
        state_.SetIterationTime(opSeconds);
    }

private:
    static uint64_t Allocations();
    void CopyBoard();

    benchmark::State& state_;
    const TBitmap& board_;
    std::vector<TPixel> copy_;
    double opSeconds_ = 0;
    double baseSeconds_ = 0;
    uint64_t allocs_ = 0;
    uint64_t count_ = 0;
};
