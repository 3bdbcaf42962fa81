#include "platform/large_page_allocator.hpp"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace velloran {
namespace {

constexpr std::size_t huge_page = std::size_t{2} << 20;

std::size_t whole_huge_pages(std::size_t bytes) {
    return (bytes + huge_page - 1) / huge_page * huge_page;
}

}  // namespace

// The mapping is laid on a huge page's boundary: a huge page can only back whole, aligned
// 2 MiB of it.
void* map_large_block(std::size_t bytes) {
    const std::size_t size = whole_huge_pages(bytes);
    void* mapped = ::mmap(nullptr, size + huge_page, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + huge_page - 1) / huge_page * huge_page;
    if (aligned > start) ::munmap(mapped, aligned - start);
    const std::size_t tail = start + size + huge_page - (aligned + size);
    if (tail > 0) ::munmap(reinterpret_cast<void*>(aligned + size), tail);
    // Only a hint: without it the block is still good, in small pages.
    ::madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}

void unmap_large_block(void* block, std::size_t bytes) noexcept {
    ::munmap(block, whole_huge_pages(bytes));
}

}  // namespace velloran
