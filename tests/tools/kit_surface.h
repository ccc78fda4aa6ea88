// tests/tools/kit_surface.h: a kit picture's bytes (PNG or JPEG, as the kit encodes them before
// scrambling) decoded into an ARGB surface the tests read pixel by pixel; or a picture of the kit
// the build made, read from the game folder as the game reads it.
#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/scramble.h"
#include "kit/kit.h"
#include "media/picture_loader.h"

namespace kittest {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The picture as ARGB8888; null when the bytes do not decode.
inline Surface Decode(const std::vector<uint8_t>& bytes) {
    SDL_Surface* raw = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (raw == nullptr) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return Surface(argb);
}

// The manifest's picture as the build stored it in the game folder (every build makes the kit
// before the tests), restored and decoded: what the game loads. Null when it is missing or does
// not decode.
inline Surface LoadBuilt(const kit::PictureSpec& spec) {
    std::optional<std::vector<uint8_t>> bytes =
        kit::TryReadWholeFile(kit::GamePath(GAME_KIT_FOLDER, spec.folder) / (spec.name + spec.form), game::kLargestPictureFile);
    if (!bytes) return nullptr;
    base::ToggleScramble(std::span<uint8_t>(*bytes));
    return Decode(*bytes);
}

inline uint32_t Pixel(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
}

// Something drawn there: neither transparent nor the colour key.
inline bool Seen(uint32_t p) { return (p >> 24) != 0 && p != kit::kColourKey; }

}  // namespace kittest
