#include "TBoardRig.h"
#include "TPairedTimer.h"
#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

namespace {

// The yardstick every other figure is divided by.
void BM_BoardMemcpy(benchmark::State& state)
{
    TBoardRig rig;
    TPairedTimer timer(state, *rig.Board().Buffer);
    const TBitmap& buffer = *rig.Board().Buffer;
    std::vector<TPixel> copy(std::size_t(buffer.Width()) * std::size_t(buffer.Height()));
    for (auto _ : state)
        timer.Time([&] {
            std::memcpy(copy.data(), buffer.ScanLine(0), copy.size() * sizeof(TPixel));
            benchmark::DoNotOptimize(copy.data());
            benchmark::ClobberMemory();
        });
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(copy.size() * sizeof(TPixel)));
}

// The figure with a target is the full heap; the empty one shows what the
// bricks cost on top of the well, the plate and the copy to the window.
void BM_Paint(benchmark::State& state)
{
    TBoardRig rig;
    rig.FillHeapForPaint(int32_t(state.range(0)));
    TBoard& board = rig.Board();
    TPairedTimer timer(state, *board.Buffer);
    for (auto _ : state)
        timer.Time([&] { board.Paint(); });
    state.counters["bricks"] = double(board.Bricks.Count());
}

void BM_DrawNext(benchmark::State& state)
{
    TBoardRig rig;
    rig.FillHeapForPaint();
    TBoard& board = rig.Board();
    TPairedTimer timer(state, *board.Buffer);
    for (auto _ : state)
        timer.Time([&] { board.DrawNext(); });
}

// One tick that locks a standing straight piece and clears four rows:
// Land, ClearLines, NextShape with its panel redraw, the shadow and the paint.
void BM_TickClearsFourRows(benchmark::State& state)
{
    TBoardRig rig;
    TBoard& board = rig.Board();
    TPairedTimer timer(state, *board.Buffer);
    for (auto _ : state) {
        rig.PrepareFourRowClear();
        timer.Time([&] { board.TimerTick(board.Timer.get()); });
        if (board.Lines != 4) {
            state.SkipWithError("the tick did not clear four rows");
            break;
        }
    }
}

}  // namespace

BENCHMARK(BM_BoardMemcpy)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paint)->ArgName("heap_rows")->Arg(19)->Arg(0)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawNext)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickClearsFourRows)->UseManualTime()->Unit(benchmark::kMicrosecond);
