#pragma once

#include <cstddef>
#include <memory>

namespace velloran {

// Maps a block of at least `bytes` on its own, where the kernel may back it with huge pages;
// throws std::bad_alloc when it cannot.
void* map_large_block(std::size_t bytes);
void unmap_large_block(void* block, std::size_t bytes) noexcept;

// An allocator that puts blocks of large_block bytes and more in their own mappings backed
// by huge pages where the kernel allows, and smaller ones on the usual heap. A list of a
// hundred thousand files then costs a handful of page faults rather than thousands, and in a
// virtual machine those faults take much of a walk's time.
template <class T>
class LargePageAllocator {
public:
    using value_type = T;
    static constexpr std::size_t large_block = std::size_t{2} << 20;

    LargePageAllocator() = default;
    template <class U>
    LargePageAllocator(const LargePageAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count * sizeof(T) < large_block) return std::allocator<T>{}.allocate(count);
        return static_cast<T*>(map_large_block(count * sizeof(T)));
    }

    void deallocate(T* block, std::size_t count) noexcept {
        if (count * sizeof(T) < large_block) {
            std::allocator<T>{}.deallocate(block, count);
        } else {
            unmap_large_block(block, count * sizeof(T));
        }
    }

    friend bool operator==(const LargePageAllocator&, const LargePageAllocator&) noexcept {
        return true;
    }
};

}  // namespace velloran
