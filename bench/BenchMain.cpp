#include "TRatioReporter.h"
#include <benchmark/benchmark.h>
#include <cstdlib>

int main(int argc, char** argv)
{
    // The SDL benchmark needs no display: SDL draws into memory instead.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TRatioReporter reporter({{"BM_Paint/heap_rows:19", 3.0}, {"BM_DrawNext", 3.0}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.AllHeld() ? 0 : 2;
}
