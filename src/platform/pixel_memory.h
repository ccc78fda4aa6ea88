// platform/pixel_memory.h: where decoded picture pixels live. A buffer of 2 MB or more is mapped
// on its own and asked to be backed by huge pages, so that filling it costs a page fault every
// 2 MB rather than every 4 kB: on a virtual machine a fault is costly (about 30 microseconds on
// the build machine, which made the first fill of a 9 MB sheet take 60-80 ms against 3 ms for
// the decode itself). Smaller buffers come from the ordinary heap.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

// Memory for `bytes` bytes (never null: throws std::bad_alloc), and its release.
void* AllocatePixelMemory(size_t bytes);
void FreePixelMemory(void* memory, size_t bytes) noexcept;

template <typename T>
struct PixelAllocator {
    using value_type = T;
    PixelAllocator() = default;
    template <typename U>
    PixelAllocator(const PixelAllocator<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(AllocatePixelMemory(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { FreePixelMemory(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const PixelAllocator<U>&) const noexcept { return true; }
};

// ARGB pixels of a picture, row by row.
using PixelBuffer = std::vector<uint32_t, PixelAllocator<uint32_t>>;

}  // namespace plat
