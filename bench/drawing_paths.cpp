// The two ways a frame can be drawn, side by side in one run: SDL's renderer drawing each sprite
// (headless: SDL's software renderer) against this layer drawing in memory and showing the frame
// with one upload. Three loads: the 200-sprite frame of mixed size, scale, rotation and blend;
// fifteen full particle emitters; the busy field frame (test screen, cast, fifteen emitters, the
// heads-up display) through the real frame routine. Each figure is the best of several timed runs
// (other programs on the machine add noise), in milliseconds per frame, Present included.
//
//   bench_drawing_paths            headless (SDL's dummy video driver)
//   bench_drawing_paths --window   a real window on $DISPLAY, with the renderer the game picks, and
//                                  the busy field frame headless beside it
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench_effects.h"
#include "busy_field_frame.h"
#include "media/device.h"
#include "media/particles.h"
#include "media/textures.h"
#include "platform/display.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/sprite.h"
#include "platform/texture.h"
#include "sprite_frame.h"
#include "shell/field_frame.h"
#include "shell/main_loop.h"
#include "shell/reset.h"
#include "shell/test_field_screen.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kFrameBudgetMs = 15.0;

// ---- the 200-sprite frame ----

using benchframe::kSizes;
using benchframe::kSprites;
std::vector<plat::SpriteDraw> g_draws;

std::vector<uint32_t> Picture(int size) {
    std::vector<uint32_t> pixels(static_cast<size_t>(size * size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool hole = (x / 4 + y / 4) % 5 == 0;
            pixels[static_cast<size_t>(y * size + x)] =
                hole ? 0u : 0xFF000000u | static_cast<uint32_t>(x * 2 << 16 | y * 2 << 8 | 0x60);
        }
    }
    return pixels;
}

void MakeSpriteFrame() {
    std::array<plat::TextureHandle, 4> textures{};
    for (size_t i = 0; i < kSizes.size(); ++i) {
        textures[i] = plat::CreateTextureFromPixels(kSizes[i], kSizes[i], Picture(kSizes[i]));
    }
    for (int i = 0; i < kSprites; ++i) g_draws.push_back(benchframe::MixedDraw(i, textures));
}

double SpriteFrameMs() {
    constexpr int kFrames = 200;
    const auto start = Clock::now();
    for (int f = 0; f < kFrames; ++f) {
        plat::BeginFrame();
        plat::ClearBackBuffer(0xFF000000u);
        for (const plat::SpriteDraw& d : g_draws) {
            plat::DrawSprite(d);
        }
        plat::EndFrame();
        plat::Present();
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kFrames;
}

// ---- an empty frame: clearing and presenting only ----

double EmptyFrameMs() {
    constexpr int kFrames = 200;
    const auto start = Clock::now();
    for (int f = 0; f < kFrames; ++f) {
        plat::BeginFrame();
        plat::ClearBackBuffer(0xFF000000u);
        plat::EndFrame();
        plat::Present();
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kFrames;
}

// ---- fifteen full emitters ----

int LiveParticles() {
    int n = 0;
    for (int s = 1; s <= game::kEmitterLimit; ++s) {
        for (const game::ParticleRecord& p : game::Emitters[static_cast<size_t>(s)].particles) n += p.active != 0;
    }
    return n;
}

int g_liveParticles = 0;

double EmittersMs() {
    constexpr int kWarmUp = 200, kFrames = 300;
    benchfx::StartFifteenEmitters();
    game::FrameSkip = 0;
    game::FrameSkipPhase = 0;
    auto frame = [] {
        plat::BeginFrame();
        plat::ClearBackBuffer(0xFF000000u);
        game::UpdateAllParticleEffects();
        plat::EndFrame();
        plat::Present();
    };
    for (int f = 0; f < kWarmUp; ++f) frame();   // the pools fill up
    g_liveParticles = LiveParticles();
    const auto start = Clock::now();
    for (int f = 0; f < kFrames; ++f) frame();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kFrames;
}

// ---- the busy field frame ----

double FieldFrameMs() {
    constexpr int kFrames = 300;
    if (!busyfield::SetUpField()) {
        std::fprintf(stderr, "the kit's pictures or effects are missing (build the content_kit target first)\n");
        return 0;
    }
    for (int f = 0; f < 60; ++f) game::FlowDX();
    const auto start = Clock::now();
    for (int f = 0; f < kFrames; ++f) game::FlowDX();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kFrames;
}

double Best(int runs, const std::function<double()>& run) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) best = std::min(best, run());
    return best;
}

// Makes the display again with the given path; the textures are made again with it.
std::string SwitchPath(plat::DrawingPath path) {
    plat::DestroyDisplay();
    plat::SetDrawingPath(path);
    if (!plat::CreateDisplay()) return {};
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(plat::internal::Renderer(), &info);
    return info.name != nullptr ? info.name : "?";
}

}  // namespace

int main(int argc, char** argv) {
    const bool window = argc > 1 && std::strcmp(argv[1], "--window") == 0;
    int runs = 5;
    if (argc > 2) runs = std::max(1, std::atoi(argv[2]));

    if (!busyfield::MakeBusyFieldFolder("drawingpaths")) return 1;
    benchfx::WriteEffects();
    plat::SetProgramFolder(benchfx::g_folder);
    if (!plat::InitPlatform(window ? plat::Backend::Sdl : plat::Backend::Headless) || !plat::CreateDisplay()) {
        std::fprintf(stderr, "cannot start the display\n");
        return 1;
    }
    MakeSpriteFrame();

    struct Result {
        std::string renderer;
        double empty = 0, sprites = 0, emitters = 0, field = 0;
    };
    Result results[2];
    const plat::DrawingPath paths[2] = {plat::DrawingPath::Renderer, plat::DrawingPath::Memory};
    for (int p = 0; p < 2; ++p) {
        results[p].renderer = SwitchPath(paths[p]);
        if (results[p].renderer.empty()) {
            std::fprintf(stderr, "cannot make the display again\n");
            return 1;
        }
        results[p].empty = Best(runs, EmptyFrameMs);
        results[p].sprites = Best(runs, SpriteFrameMs);
        results[p].emitters = Best(std::max(1, runs / 2), EmittersMs);
        results[p].field = Best(std::max(1, runs / 2), FieldFrameMs);
    }

    std::printf("%s, best of %d runs, ms per frame (Present included)\n", window ? "real window" : "headless", runs);
    std::printf("%-34s %16s %16s %8s\n", "load", ("SDL " + results[0].renderer).c_str(),
                ("memory, " + results[1].renderer).c_str(), "ratio");
    auto row = [](const char* name, double sdl, double memory) {
        std::printf("%-34s %16.3f %16.3f %7.1fx\n", name, sdl, memory, memory > 0 ? sdl / memory : 0.0);
    };
    row("empty frame (clear and present)", results[0].empty, results[1].empty);
    row("200-sprite frame", results[0].sprites, results[1].sprites);
    row("fifteen full emitters", results[0].emitters, results[1].emitters);
    row("busy field frame", results[0].field, results[1].field);
    std::printf("(%d live particles; busy field frame in memory: %.0f%% of the %.0f ms frame)\n", g_liveParticles,
                100.0 * results[1].field / kFrameBudgetMs, kFrameBudgetMs);

    if (window) {
        // The same busy field frame headless, drawn in memory, beside the window's figure.
        game::ResetTextureState();
        plat::ShutdownPlatform();
        plat::SetDrawingPath(plat::DrawingPath::Memory);
        if (!plat::InitPlatform(plat::Backend::Headless) || !plat::CreateDisplay()) {
            std::fprintf(stderr, "cannot start the headless display\n");
            return 1;
        }
        const double headless = Best(std::max(1, runs / 2), FieldFrameMs);
        std::printf("busy field frame, drawn in memory: real window (%s) %.3f ms, headless %.3f ms\n",
                    results[1].renderer.c_str(), results[1].field, headless);
    }

    game::ResetTextureState();
    plat::ShutdownPlatform();
    std::error_code ec;
    fs::remove_all(benchfx::g_folder, ec);
    return 0;
}
