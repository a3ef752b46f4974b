#include "TPadRest.h"
#include <cstdlib>

bool TPadRest::StickAtRest(int32_t x, int32_t y)
{
    return std::abs(x) <= kStickDeadZone && std::abs(y) <= kStickDeadZone;
}

bool TPadRest::Note(bool atRest)
{
    // Counting stops once it has said rest, so that it never runs over.
    if (!atRest)
        readsAtRest_ = 0;
    else if (!Resting())
        ++readsAtRest_;
    return Resting();
}
