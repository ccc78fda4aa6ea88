// tests/platform/sdl_allocations.h: the largest block SDL is asked for while a watch lives. SDL_image
// takes a decoded picture's surface from SDL, so a decoder that took memory for a picture shows
// here with the picture's size.
#pragma once
#include <SDL.h>

#include <cstddef>

namespace iotest {

// Stands between SDL and its allocator while it lives, noting each size asked for; what SDL
// allocated before is freed as it was, by the allocator's own free.
class LargestSdlAllocation {
public:
    LargestSdlAllocation() {
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        largest_ = 0;
        SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, free_);
    }
    ~LargestSdlAllocation() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
    LargestSdlAllocation(const LargestSdlAllocation&) = delete;
    LargestSdlAllocation& operator=(const LargestSdlAllocation&) = delete;
    size_t bytes() const { return largest_; }

private:
    static void Note(size_t size) {
        if (size > largest_) largest_ = size;
    }
    static void* SDLCALL Malloc(size_t size) {
        Note(size);
        return malloc_(size);
    }
    static void* SDLCALL Calloc(size_t count, size_t size) {
        Note(count * size);
        return calloc_(count, size);
    }
    static void* SDLCALL Realloc(void* memory, size_t size) {
        Note(size);
        return realloc_(memory, size);
    }
    static inline SDL_malloc_func malloc_ = nullptr;
    static inline SDL_calloc_func calloc_ = nullptr;
    static inline SDL_realloc_func realloc_ = nullptr;
    static inline SDL_free_func free_ = nullptr;
    static inline size_t largest_ = 0;
};

}  // namespace iotest
