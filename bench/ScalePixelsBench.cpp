#include "ScalePixels.h"
#include "TBitmap.h"
#include "TPairedTimer.h"
#include <benchmark/benchmark.h>

namespace {

// A whole-screen present on a big screen, as at start-up or after an
// exposure: the 1920 x 1080 logical screen enlarged into the physical one.
// The baseline here is a memcpy of the whole physical surface, the least any
// present of that screen could cost.
void BM_ScalePixels(benchmark::State& state)
{
    const int32_t scale = int32_t(state.range(0));
    TBitmap logical(1920, 1080);
    for (int32_t y = 0; y < logical.Height(); ++y)
        for (int32_t x = 0; x < logical.Width(); ++x)
            logical.SetPixel(x, y, MakePixel(uint8_t(x), uint8_t(y), uint8_t(x ^ y)));
    TBitmap physical(logical.Width() * scale, logical.Height() * scale);
    const TRect whole{0, 0, logical.Width(), logical.Height()};
    TPairedTimer timer(state, physical);
    for (auto _ : state)
        timer.Time([&] {
            ScalePixels(logical, whole, scale, physical);
            benchmark::ClobberMemory();
        });
}

}  // namespace

BENCHMARK(BM_ScalePixels)->ArgName("scale")->Arg(2)->Arg(3)->UseManualTime()->Unit(benchmark::kMicrosecond);
