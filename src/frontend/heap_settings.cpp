#include "heap_settings.hpp"

#include <malloc.h>

namespace velloran {

// Windows' heap keeps freed blocks for reuse of its own accord: nothing to set there.
void keep_freed_heap_memory() noexcept {
#ifndef _WIN32
    // Blocks below 1 MiB come from the heap rather than mappings of their own, and a heap
    // keeps up to 64 MiB of free memory at its top.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

}  // namespace velloran
