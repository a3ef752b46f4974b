#pragma once
#include <cstdint>

// Every operator new of the program that links this goes through a counting
// replacement, so a benchmark or a test can see how many allocations a piece
// of work makes.
uint64_t AllocationCount();
