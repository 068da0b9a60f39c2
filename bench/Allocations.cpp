/*
 * Replaces the program's global new and delete with malloc and free, counting each new. Deletes
 * don't lower the count, so a stretch of work is measured by the difference between two readings.
 */
#include "Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// The counter is the program's own instrument, outside any run of the engine.
std::atomic<size_t> allocations{0};
} // namespace

size_t AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

void* operator new(size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for 0 bytes, but new must not, so 0 asks for 1.
    if (void* memory = std::malloc(size ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* operator new[](size_t size) {
    // Counted once, by the call it passes on to.
    return operator new(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, size_t) noexcept {
    std::free(memory);
}
