/*
 * Reads the process's memory figures before, during and after one 64 MiB allocation and compares
 * the three readings.
 */
#include "engine/debug/MemoryFigures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace Engine {
namespace {

TEST(MemoryFigures, FollowWhatTheProgramAllocatesAndFrees) {
    constexpr size_t size = 64 << 20;
    const MemoryFigures before = MemoryFigures::OfProcess();
    auto block = std::make_unique<char[]>(size);
    // Writes to the whole block, so that its pages are really in use and not only set aside.
    std::memset(block.get(), 1, size);
    // The block must be there when the figures are read.
    asm volatile("" : : "r"(block.get()) : "memory");
    const MemoryFigures during = MemoryFigures::OfProcess();
    block.reset();
    const MemoryFigures after = MemoryFigures::OfProcess();

    EXPECT_GE(during.allocated, before.allocated + size);
    EXPECT_GE(during.reserved, during.allocated);
    // The free must show at once: 67,108,864 bytes or more have to be gone from the figure.
    EXPECT_LE(after.allocated + size, during.allocated);
    for (const MemoryFigures& figures : {before, during, after}) {
        EXPECT_EQ(figures.unused, figures.reserved - figures.allocated);
    }
}

} // namespace
} // namespace Engine
