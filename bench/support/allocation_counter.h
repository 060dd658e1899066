// Counts the program's heap allocations, for benchmarks that report allocations per step: linking
// this replaces the global operator new and delete with ones that count and use malloc and free.
#pragma once

namespace bench {

/// Allocations made through operator new since the program started.
long AllocationCount();

}  // namespace bench
