// Large blocks on Windows: a mapping of their own, in ordinary pages (large pages need a
// privilege that users do not hold).
#include <windows.h>

#include <new>

#include "platform/large_page_allocator.hpp"

namespace velloran {

void* map_large_block(std::size_t bytes) {
    void* block = ::VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

void unmap_large_block(void* block, std::size_t) noexcept { ::VirtualFree(block, 0, MEM_RELEASE); }

}  // namespace velloran
