#include "TBoardRig.h"
#include "TPairedTimer.h"
#include "TSdlBackend.h"
#include <benchmark/benchmark.h>

namespace {

// A repaint request as a key or a tick makes it: the board paints straight
// into the window surface and presents its rectangle. SDL runs on its
// offscreen video driver, so this measures our path without a display server.
void BM_SdlRepaint(benchmark::State& state)
{
    TSdlBackend backend;
    if (!backend.Ok()) {
        state.SkipWithError("SDL could not start its offscreen video driver");
        return;
    }
    {
        TBoardRig rig(&backend);
        rig.FillHeapForPaint();
        TBoard& board = rig.Board();
        TPairedTimer timer(state, *board.Buffer);
        for (auto _ : state)
            timer.Time([&] { board.Repaint(); });
    }
}

}  // namespace

BENCHMARK(BM_SdlRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);
