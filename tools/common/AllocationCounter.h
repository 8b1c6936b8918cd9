// Counts the program's heap allocations for the benchmarks: linking AllocationCounter.cpp
// replaces the global operator new with one that counts each call.
#pragma once

namespace bench {

// Allocations so far: every operator new, plus what allocators of libraries count with
// CountAllocation.
long Allocations();
void CountAllocation();

// False under AddressSanitizer, which owns operator new: nothing is counted there.
bool CountsAllocations();

}  // namespace bench
