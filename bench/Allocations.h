#pragma once

#include <cstddef>

/// Counts the heap allocations of the benchmark program, so that a steady frame can be shown to make none.
size_t AllocationCount();
