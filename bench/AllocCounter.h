#pragma once
#include <cstdint>

// Every operator new of the benchmark binary goes through a counting
// replacement, so a benchmark can show how many allocations its loop makes.
uint64_t AllocationCount();
