#include "heap_settings.hpp"

#include <malloc.h>

namespace velloran {

void keep_freed_heap_memory() noexcept {
    // Blocks below 1 MiB come from the heap rather than mappings of their own, and a heap
    // keeps up to 64 MiB of free memory at its top.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

}  // namespace velloran
