// One frame of 200 sprites of mixed size, scale, rotation and blend, drawn headless through the
// sprite layer and, for comparison, through the SDL calls a hand-written program would make.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

#include "platform/display.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/sprite.h"
#include "platform/texture.h"
#include "sprite_frame.h"

namespace {

using benchframe::kSizes;
using benchframe::kSprites;

// Both texture arrays are indexed like kSizes: entry 2 of each holds the 64-pixel picture. main
// fills them before it calls MakeFrame, which copies the handles and pointers into the draw lists.
std::array<plat::TextureHandle, 4> g_layerTextures{};
std::array<SDL_Texture*, 4> g_rawTextures{};
std::vector<plat::SpriteDraw> g_draws;

// What the raw program hands SDL for each sprite, worked out in advance.
struct RawDraw {
    SDL_Texture* texture;
    SDL_Rect src;
    SDL_FRect dst;
    SDL_FPoint centre;
    double degrees;
    SDL_RendererFlip flip;
    SDL_Color colour;
    SDL_BlendMode blend;
};
std::vector<RawDraw> g_raw;

// Builds a square ARGB picture with fully transparent holes in 4 by 4 cells, one cell in five
// along diagonals: pixel (4, 16) gives 1 + 4 = 5, so it is a hole. Other pixels are opaque, and
// doubling x and y keeps each within its byte up to size 128 (127 * 2 = 254).
std::vector<uint32_t> Picture(int size) {
    std::vector<uint32_t> pixels(static_cast<size_t>(size * size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool hole = (x / 4 + y / 4) % 5 == 0;
            pixels[static_cast<size_t>(y * size + x)] = hole ? 0u : 0xFF000000u | static_cast<uint32_t>(x * 2 << 16 | y * 2 << 8 | 0x60);
        }
    }
    return pixels;
}

// Works out both lists before any timing, so the raw benchmark pays only for its SDL calls. It
// appends to g_draws and g_raw, so a second call would double the frame while the item counts
// still assume kSprites.
void MakeFrame() {
    for (int i = 0; i < kSprites; ++i) {
        const int kind = i % 4;
        const int size = kSizes[static_cast<size_t>(kind)];
        const plat::SpriteDraw d = benchframe::MixedDraw(i, g_layerTextures);
        g_draws.push_back(d);

        // The same draw as SDL arguments: flipped destination rectangle turned about C - O.
        const int srcW = d.wholeTexture ? size : size / 2;
        // A negative scale makes w negative, but SDL wants a positive size plus a flip flag. Draw
        // 2 has size 64, x 74 and scaleX -1: w and ox are -64, so the rectangle starts at 10 with
        // width 64. Its centre becomes 32 + 64 = 96, which keeps the pivot at 106, the same as 74
        // + 32.
        const float w = d.scaleX * static_cast<float>(srcW), h = d.scaleY * static_cast<float>(size);
        const float ox = std::min(0.0f, w), oy = std::min(0.0f, h);
        RawDraw r;
        r.texture = g_rawTextures[static_cast<size_t>(kind)];
        r.src = {0, 0, srcW, size};
        r.dst = {d.x + ox, d.y + oy, std::fabs(w), std::fabs(h)};
        r.centre = {d.centreX - ox, d.centreY - oy};
        // The sprite layer takes radians and SDL takes degrees: 1.5707964 becomes about 90.
        r.degrees = d.rotation * 180.0 / M_PI;
        r.flip = static_cast<SDL_RendererFlip>((d.scaleX < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                               (d.scaleY < 0 ? SDL_FLIP_VERTICAL : 0));
        // The packed colour is ARGB while SDL_Color lists r, g, b, a: 0x80FFC080 gives FF, C0, 80
        // and alpha 80.
        r.colour = {static_cast<Uint8>(d.colour >> 16), static_cast<Uint8>(d.colour >> 8),
                    static_cast<Uint8>(d.colour), static_cast<Uint8>(d.colour >> 24)};
        r.blend = d.blend == plat::Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        g_raw.push_back(r);
    }
}

void BM_SpriteLayerFrame(benchmark::State& state) {
    plat::SetSpritePath(static_cast<plat::SpritePath>(state.range(0)));
    for (auto _ : state) {
        plat::BeginFrame();
        plat::ClearBackBuffer(0xFF000000u);
        for (const plat::SpriteDraw& d : g_draws) {
            plat::DrawSprite(d);
        }
        // SDL may queue draws, so the flush belongs inside the timed loop; without it, work could
        // be left out of the frame that caused it.
        SDL_RenderFlush(plat::internal::Renderer());
    }
    // The path is a global setting, so it goes back to Auto for whatever runs next.
    plat::SetSpritePath(plat::SpritePath::Auto);
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_SpriteLayerFrame)->Arg(static_cast<int>(plat::SpritePath::Auto))->ArgName("auto")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpriteLayerFrame)->Arg(static_cast<int>(plat::SpritePath::Geometry))->ArgName("triangles")->Unit(benchmark::kMicrosecond);

void BM_RawSdlFrame(benchmark::State& state) {
    SDL_Renderer* renderer = plat::internal::Renderer();
    for (auto _ : state) {
        plat::BeginFrame();
        plat::ClearBackBuffer(0xFF000000u);
        for (const RawDraw& r : g_raw) {
            // SDL keeps tint, alpha and blend on the texture, and sprites share four textures.
            // Without setting them before each copy, sprite 4 would inherit the tint and additive
            // blend of sprite 0.
            SDL_SetTextureColorMod(r.texture, r.colour.r, r.colour.g, r.colour.b);
            SDL_SetTextureAlphaMod(r.texture, r.colour.a);
            SDL_SetTextureBlendMode(r.texture, r.blend);
            SDL_RenderCopyExF(renderer, r.texture, &r.src, &r.dst, r.degrees, &r.centre, r.flip);
        }
        SDL_RenderFlush(renderer);
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_RawSdlFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!plat::InitPlatform(plat::Backend::Headless) || !plat::CreateDisplay()) {
        return 1;
    }
    for (size_t i = 0; i < kSizes.size(); ++i) {
        const std::vector<uint32_t> pixels = Picture(kSizes[i]);
        g_layerTextures[i] = plat::CreateTextureFromPixels(kSizes[i], kSizes[i], pixels);
        g_rawTextures[i] = SDL_CreateTexture(plat::internal::Renderer(), SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, kSizes[i], kSizes[i]);
        // The pitch is in bytes: four per ARGB8888 pixel.
        SDL_UpdateTexture(g_rawTextures[i], nullptr, pixels.data(), kSizes[i] * 4);
    }
    MakeFrame();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // These textures belong to the platform's renderer, so they are destroyed before the platform
    // shuts down.
    for (SDL_Texture* texture : g_rawTextures) {
        SDL_DestroyTexture(texture);
    }
    plat::ShutdownPlatform();
    return 0;
}
