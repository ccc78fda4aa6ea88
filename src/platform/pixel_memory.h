// platform/pixel_memory.h: where decoded picture pixels live. A buffer of 2 MB or more is mapped
// on its own and asked to be backed by huge pages, so that filling it costs a page fault every
// 2 MB rather than every 4 kB: on a virtual machine a fault is costly (about 30 microseconds on
// the build machine, which made the first fill of a 9 MB sheet take 60-80 ms against 3 ms for
// the decode itself). Smaller buffers come from the ordinary heap. Sizing a buffer leaves its
// elements unset: its user writes them. A decoded picture is its size and such a buffer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>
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
    // An element made without a value (vector(n), resize(n)) is left unset: whoever sizes a
    // buffer so writes every element before reading it, and setting them first would touch every
    // page of a big picture once more. An element made from a value is made as usual.
    template <typename U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    template <typename U>
    bool operator==(const PixelAllocator<U>&) const noexcept { return true; }
};

// ARGB pixels of a picture, row by row.
using PixelBuffer = std::vector<uint32_t, PixelAllocator<uint32_t>>;

// A decoded picture: its size and its pixels.
struct ArgbPicture {
    int width = 0;
    int height = 0;
    PixelBuffer pixels;   // ARGB row by row
};

}  // namespace plat
