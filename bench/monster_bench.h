// bench/monster_bench.h: what the monster benchmarks share: a field screen to fight on, the
// common scene set-up, the hits and knocks that stir the monsters now and then, the kit's
// technique files of the kinds on show, and a main that measures 1,000-frame runs with Google
// Benchmark and once more on their own for the printed cost per frame.
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_effects.h"
#include "base/random.h"
#include "field/screen_graphics.h"
#include "field/screens.h"
#include "monsters/monster_life.h"
#include "party/actors.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "shell/main_loop.h"
#include "shell/reset.h"

namespace monsterbench {

inline constexpr int kFramesPerRun = 1000;
inline constexpr double kTargetMicroseconds = 50.0;

// A floor with its back wall (and, with `obstacles`, a low ledge and a pillar) where six monsters
// stand at a time and never run out. No spawn entries: a bench that wants the respawn tick to
// draw kinds sets them.
inline void BuildScreen(bool obstacles) {
    using namespace game;
    AreaName = "試験場";
    BuildScreenX = 1;
    BuildScreenY = 1;
    BeginBuildScreen();
    ScreenAddTerrainRect(0, 115, 0, 52, 0);
    ScreenAddTerrainRect(0, 115, 0, 9, 1000);   // back wall
    if (obstacles) {
        ScreenAddTerrainRect(20, 35, 15, 25, 20);     // a low ledge
        ScreenAddTerrainRect(50, 56, 20, 40, 1000);   // a pillar
    }
    CurrentScreenX = 1;
    CurrentScreenY = 1;
    ScreenLoadGraphics();
    ScreenRecord& s = CurrentScreen();
    s.maxMonsters = 6;
    s.initialMonsters = 1000000;
    s.monstersLeft = 1000000;
    s.spawnEntries = 0;
}

// A fresh game in the field, nothing drawn, the generator seeded, the leader at (500, 300) at
// the given level on difficulty 2.
inline void PrepareField(uint32_t seed, int leaderLevel) {
    using namespace game;
    ResetAllGameState();
    base::SeedRandom(seed);
    CurrentCharacter = 1;
    Characters[1].level = leaderLevel;
    Difficulty = 2;
    GameState = kStateField;
    FrameSkip = -1;
    ActorX[1] = 500;
    ActorY[1] = 300;
}

// What hits and knocks do to the monsters now and then, so that the frame's branches all run; a
// monster put down is refilled by the respawn tick.
inline void Stir(int frame) {
    using namespace game;
    const size_t s = static_cast<size_t>(5 + frame % 6);
    if (frame % 37 == 0) {
        KnockSpeedX[s] = (frame & 64) != 0 ? 6.0 : -6.0;
        HitStun[s] = 12;
    }
    if (frame % 53 == 0) AttackWindow[s] = 8;
    if (frame % 97 == 0) {
        Actors[s].state = 41;
        MonAirborne[s] = 1;
        MonFallSpeed[s] = -8;
        HitStun[s] = 30;
    }
    if (frame % 211 == 0) Actors[s].state = 0;
}

// One monster pass over slots 5..10.
inline void ActAll() {
    for (int slot = 5; slot <= 10; ++slot) {
        if (game::Actors[static_cast<size_t>(slot)].state != 0) game::MonsterAct(slot);
    }
}

// Copies the kit's technique files whose names start with one of `codes` into the bench folder,
// so that the kinds' thinks start real motions.
inline void CopyKitTechniques(const std::vector<const char*>& codes) {
    namespace fs = std::filesystem;
    const fs::path from = fs::path(GAME_KIT_FOLDER) / "data" / "stk";
    const fs::path to = fs::path(benchfx::g_folder) / "data" / "stk";
    fs::create_directories(to);
    for (const fs::directory_entry& e : fs::directory_iterator(from)) {
        const std::string name = e.path().filename().string();
        for (const char* code : codes) {
            if (name.rfind(code, 0) == 0) fs::copy_file(e.path(), to / name, fs::copy_options::overwrite_existing);
        }
    }
}

struct Scene {
    const char* what;        // printed with the cost per frame
    void (*setUp)();         // builds the scene from nothing
    void (*frame)(int);      // one frame of it
    std::vector<const char*> techniqueCodes;   // kit technique files to copy, if any
};

inline int LiveMonsters() {
    int live = 0;
    for (int slot = 5; slot <= 10; ++slot) live += game::Actors[static_cast<size_t>(slot)].state != 0 ? 1 : 0;
    return live;
}

// Runs the scene as a Google Benchmark (1,000 frames an iteration), then times 1,000 frames of a
// fresh scene once more and prints their cost per frame next to the target.
inline int Main(int argc, char** argv, const Scene& scene) {
    if (!benchfx::OpenBenchFolder()) return 1;
    if (!scene.techniqueCodes.empty()) CopyKitTechniques(scene.techniqueCodes);
    benchmark::RegisterBenchmark("MonsterFrames", [&scene](benchmark::State& state) {
        scene.setUp();
        int frame = 0;
        int64_t frames = 0;
        for (auto _ : state) {
            for (int i = 0; i < kFramesPerRun; ++i, ++frame) scene.frame(frame);
            frames += kFramesPerRun;
            benchmark::DoNotOptimize(game::ActorX.data());
        }
        state.counters["frames"] = benchmark::Counter(static_cast<double>(frames));
        state.counters["per_frame"] = benchmark::Counter(static_cast<double>(frames),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        state.counters["live"] = LiveMonsters();
    })->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    scene.setUp();
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFramesPerRun; ++frame) scene.frame(frame);
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    benchfx::CloseBenchFolder();
    std::printf("%s: %.2f us per frame (target %.0f us)\n", scene.what, us / kFramesPerRun, kTargetMicroseconds);
    return 0;
}

}  // namespace monsterbench
