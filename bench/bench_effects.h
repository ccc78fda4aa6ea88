// bench/bench_effects.h: a program folder for benchmarks with the kit's pictures and fifteen
// long-lived particle effects of every kind, kept full (a birth or more every frame, particles
// living about 150 frames).
#pragma once
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "base/random.h"
#include "combat/effect_images.h"
#include "media/particles.h"
#include "media/textures.h"
#include "persist/config.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "shell/main_loop.h"

namespace benchfx {

namespace fs = std::filesystem;

// Long-lived effects of each kind: a birth or more every frame and particles living about 150
// frames, so every pool stays nearly full.
struct BenchEffect {
    const char* name;
    const char* header;   // kind, follow, duration, blend, param1..param9
    const char* image;
    int frameLength;
};
inline constexpr BenchEffect kEffects[] = {
    {"bsine", "1,0,2000,0, 1,2,40,30,1,1,0.005,999,0.05", "glow1.jpg", 25},
    {"bshower", "2,0,2000,-1, 1,-200,0.3,0.5,0.5,999,0.002,999,0.1", "spark1.png", 25},
    {"bburst", "3,0,2000,0, 1,36,1,0,360,1,999,0.01,0.05", "glow1.jpg", 25},
    {"bfan", "3,0,2000,0, 1,12,1.2,60,300,1,999,0,0.1", "spark1.png", 25},
    {"bring", "4,0,2000,0, 30,15,0.05,20,0.5,1,0.002,999,999", "glow1.jpg", 25},
};

inline std::string g_folder;

inline void WriteEffects() {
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

inline void StartFifteenEmitters() {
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

// Makes the folder, starts the headless platform on it. False when that fails.
inline bool OpenBenchFolder() {
    std::string pattern = (fs::temp_directory_path() / "gamebench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return false;
    g_folder = pattern;
    const fs::path kitPictures = fs::path(GAME_KIT_FOLDER) / "data" / "qlcg";
    fs::create_directories(fs::path(g_folder) / "data");
    fs::create_directory_symlink(kitPictures, fs::path(g_folder) / "data" / "qlcg");
    WriteEffects();
    plat::SetProgramFolder(g_folder);
    if (!plat::InitPlatform(plat::Backend::Headless) || !plat::CreateDisplay()) {
        std::fprintf(stderr, "cannot start the headless display\n");
        return false;
    }
    return true;
}

inline void CloseBenchFolder() {
    game::ResetTextureState();
    plat::ShutdownPlatform();
    std::error_code ec;
    fs::remove_all(g_folder, ec);
}

// The benchmark program's main: runs every registered benchmark inside the bench folder.
inline int RunInBenchFolder(int argc, char** argv) {
    if (!OpenBenchFolder()) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseBenchFolder();
    return 0;
}

}  // namespace benchfx
