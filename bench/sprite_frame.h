// bench/sprite_frame.h: the mixed 200-sprite frame the drawing benchmarks measure: four picture
// sizes, whole and part sources, mirrored, stretched and turned draws, tints and additive blends.
#pragma once
#include <array>

#include "platform/sprite.h"

namespace benchframe {

inline constexpr int kSprites = 200;
inline constexpr std::array<int, 4> kSizes = {16, 32, 64, 128};

// Draw i of the frame, drawn from textures[i % 4] (a picture of kSizes[i % 4] pixels a side).
inline plat::SpriteDraw MixedDraw(int i, const std::array<plat::TextureHandle, 4>& textures) {
    const int kind = i % 4;
    const int size = kSizes[static_cast<size_t>(kind)];
    plat::SpriteDraw d;
    d.texture = textures[static_cast<size_t>(kind)];
    d.wholeTexture = i % 3 != 0;
    d.source = {0, 0, size / 2, size};
    const float scales[] = {1.0f, 2.0f, -1.0f, 1.5f, -2.0f};
    d.scaleX = scales[i % 5];
    d.scaleY = i % 7 == 0 ? 2.0f : 1.0f;
    d.centreX = static_cast<float>(size / 2);
    d.centreY = static_cast<float>(size / 2);
    d.rotation = i % 6 == 0 ? 0.1f * static_cast<float>(i % 31) : (i % 10 == 1 ? 1.5707964f : 0.0f);
    d.x = static_cast<float>((i * 37) % 600);
    d.y = static_cast<float>((i * 53) % 440);
    d.colour = i % 5 == 0 ? 0x80FFC080u : 0xFFFFFFFFu;
    d.blend = i % 8 == 0 ? plat::Blend::Additive : plat::Blend::Normal;
    return d;
}

}  // namespace benchframe
