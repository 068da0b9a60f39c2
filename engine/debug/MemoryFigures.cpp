#include "engine/debug/MemoryFigures.h"

#include <algorithm>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

namespace Engine {

MemoryFigures MemoryFigures::OfProcess() {
    MemoryFigures figures;
#if __has_feature(address_sanitizer)
    // Under the address checker its own allocator serves every allocation; the system's holds nothing.
    figures.reserved = __sanitizer_get_heap_size();
    figures.allocated = __sanitizer_get_current_allocated_bytes();
#else
    // The heap's arenas and the large blocks mapped on their own, which are all in use.
    const struct mallinfo2 info = mallinfo2();
    figures.reserved = info.arena + info.hblkhd;
    figures.allocated = info.uordblks + info.hblkhd;
#endif
    figures.allocated = std::min(figures.allocated, figures.reserved);
    figures.unused = figures.reserved - figures.allocated;
    return figures;
}

} // namespace Engine
