// tests/support/stored_picture.h: pictures in the game's stored form, made by tests and
// benchmarks (no test framework needed).
#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/scramble.h"
#include "platform/files.h"

namespace testsupport {

// Writes a picture in the game's stored form (a PNG, scrambled) at a game path, each pixel painted
// by `paint(x, y)` as ARGB; or one colour all over. False when it cannot be made or written.
inline bool WriteStoredPicture(const std::string& gamePath, int width, int height,
                               const std::function<uint32_t(int, int)>& paint) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s == nullptr) return false;
    SDL_LockSurface(s);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < width; ++x) row[x] = paint(x, y);
    }
    SDL_UnlockSurface(s);
    // A PNG is never much larger than the raw pixels.
    std::vector<uint8_t> bytes(static_cast<size_t>(width) * height * 4 + static_cast<size_t>(height) * 8 + 4096);
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool saved = rw != nullptr && IMG_SavePNG_RW(s, rw, 0) == 0;
    bytes.resize(saved ? static_cast<size_t>(SDL_RWtell(rw)) : 0);
    if (rw != nullptr) SDL_RWclose(rw);
    SDL_FreeSurface(s);
    if (!saved) return false;
    base::ToggleScramble(bytes);
    return plat::WriteGameFileAtomic(gamePath, bytes);
}

inline bool WriteStoredPicture(const std::string& gamePath, int width, int height, uint32_t argb) {
    return WriteStoredPicture(gamePath, width, height, [argb](int, int) { return argb; });
}

}  // namespace testsupport
