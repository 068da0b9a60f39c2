#pragma once

/// Heap allocations made so far by the test program; linking this in counts every form of operator new.
long AllocationCount();
