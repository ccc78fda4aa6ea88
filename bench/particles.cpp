// Fifteen particle emitters, every kind, kept full (about 150 particles each), run for 1,000 frames
// headless: once with the sprite draws skipped (the emitters' own work) and once drawn into the
// back buffer. The frame counter gives the cost of one frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/random.h"
#include "combat/effect_images.h"
#include "media/particles.h"
#include "media/textures.h"
#include "party/actors.h"
#include "persist/config.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "shell/main_loop.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 1000;

// Long-lived effects of each kind: a birth or more every frame and particles living about 150
// frames, so every pool stays nearly full.
struct BenchEffect {
    const char* name;
    const char* header;   // kind, follow, duration, blend, param1..param9
    const char* image;
    int frameLength;
};
constexpr BenchEffect kEffects[] = {
    {"bsine", "1,0,2000,0, 1,2,40,30,1,1,0.005,999,0.05", "glow1.jpg", 25},
    {"bshower", "2,0,2000,-1, 1,-200,0.3,0.5,0.5,999,0.002,999,0.1", "spark1.png", 25},
    {"bburst", "3,0,2000,0, 1,36,1,0,360,1,999,0.01,0.05", "glow1.jpg", 25},
    {"bfan", "3,0,2000,0, 1,12,1.2,60,300,1,999,0,0.1", "spark1.png", 25},
    {"bring", "4,0,2000,0, 30,15,0.05,20,0.5,1,0.002,999,999", "glow1.jpg", 25},
};

std::string g_folder;

void WriteEffects() {
    const fs::path ef = fs::path(g_folder) / "data" / "stk" / "ef";
    fs::create_directories(ef);
    for (const BenchEffect& b : kEffects) {
        std::ofstream out(ef / (std::string(b.name) + ".qlp"), std::ios::binary);
        out << b.header << "\r\n\"bench\",\"" << b.image << "\"\r\n";
        for (int f = 0; f < 6; ++f) {
            out << "\"EY\"," << 32 * f << ",0,32,32,-16,-16,1,1,C0FFFFFF," << b.frameLength << "\r\n";
        }
    }
}

void StartFifteenEmitters() {
    game::ResetParticlesState();
    game::ResetEffectImagesState();
    base::SeedRandom(12345);
    game::EffectLevel = 0;
    game::GameState = game::kStateTitle;
    for (int i = 0; i < game::kEmitterLimit; ++i) {
        game::ParticleDepth = 500;
        const BenchEffect& b = kEffects[i % std::size(kEffects)];
        game::SpawnParticleEffect(0, b.name, 100.0 + 30.0 * i, 100.0 + 20.0 * i);
    }
}

int LiveParticles() {
    int n = 0;
    for (int s = 1; s <= game::kEmitterLimit; ++s) {
        for (const game::ParticleRecord& p : game::Emitters[static_cast<size_t>(s)].particles) n += p.active != 0;
    }
    return n;
}

// arg 0: the draws are skipped (a skipped frame of half-rate drawing); arg 1: drawn.
void BM_FifteenEmitters(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    int live = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StartFifteenEmitters();
        game::FrameSkip = draw ? 0 : -1;
        game::FrameSkipPhase = 0;
        state.ResumeTiming();
        for (int f = 0; f < kFrames; ++f) {
            if (draw) {
                plat::BeginFrame();
                plat::ClearBackBuffer(0xFF000000u);
            }
            game::UpdateAllParticleEffects();
            if (draw) {
                plat::EndFrame();
                plat::Present();
            }
        }
        state.PauseTiming();
        live = LiveParticles();
        state.ResumeTiming();
    }
    state.counters["frame"] =
        benchmark::Counter(static_cast<double>(kFrames) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["particles"] = live;
}
BENCHMARK(BM_FifteenEmitters)->Arg(0)->ArgName("drawn")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FifteenEmitters)->Arg(1)->ArgName("drawn")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // A program folder of its own: the kit's effect pictures and the bench's effect files.
    std::string pattern = (fs::temp_directory_path() / "particlebench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return 1;
    g_folder = pattern;
    const fs::path kitPictures = fs::path(GAME_KIT_FOLDER) / "data" / "qlcg";
    fs::create_directories(fs::path(g_folder) / "data");
    fs::create_directory_symlink(kitPictures, fs::path(g_folder) / "data" / "qlcg");
    WriteEffects();
    plat::SetProgramFolder(g_folder);
    if (!plat::InitPlatform(plat::Backend::Headless) || !plat::CreateDisplay()) {
        std::fprintf(stderr, "cannot start the headless display\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    game::ResetTextureState();
    plat::ShutdownPlatform();
    std::error_code ec;
    fs::remove_all(g_folder, ec);
    return 0;
}
