// platform/pixel_memory.cpp: huge-page backed buffers for big pictures.
#include "platform/pixel_memory.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace plat {

namespace {

constexpr size_t kHugePage = size_t{2} << 20;

size_t RoundedToHugePages(size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

}  // namespace

void* AllocatePixelMemory(size_t bytes) {
    if (bytes < kHugePage) return ::operator new(bytes);
    const size_t size = RoundedToHugePages(bytes);
    // Mapped a huge page larger, then trimmed so the part kept starts on a huge page.
    void* mapped = mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<uintptr_t>(mapped);
    const uintptr_t aligned = (start + kHugePage - 1) & ~(uintptr_t{kHugePage} - 1);
    if (aligned > start) munmap(mapped, aligned - start);
    if (const size_t tail = start + size + kHugePage - (aligned + size); tail > 0) {
        munmap(reinterpret_cast<void*>(aligned + size), tail);
    }
    void* memory = reinterpret_cast<void*>(aligned);
    madvise(memory, size, MADV_HUGEPAGE);   // a hint: without huge pages the memory works as usual
    return memory;
}

void FreePixelMemory(void* memory, size_t bytes) noexcept {
    if (memory == nullptr) return;
    if (bytes < kHugePage) {
        ::operator delete(memory);
        return;
    }
    munmap(memory, RoundedToHugePages(bytes));
}

}  // namespace plat
