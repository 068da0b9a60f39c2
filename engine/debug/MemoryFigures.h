#pragma once

#include <cstdint>

namespace Engine {

/// How much memory the process's allocator holds, in bytes: what debug panels show.
struct MemoryFigures {
    /// Taken from the system by the allocator.
    uint64_t reserved = 0;
    /// Handed out to the program and not freed yet.
    uint64_t allocated = 0;
    /// Reserved but not handed out: reserved - allocated.
    uint64_t unused = 0;

    /// The figures now. Cheap enough for every frame of a panel; it takes the allocator's locks.
    static MemoryFigures OfProcess();
};

} // namespace Engine
