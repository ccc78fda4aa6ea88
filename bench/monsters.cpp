// bench/monsters.cpp: the cost of the monsters' part of a field frame, headless and without
// drawing: three fighting monsters of the kind table (a scorpion, a goblin, a harpy hovering) and
// three of their projectiles and spell objects, each run through the monster frame (ground,
// hover, gravity, rage, statuses, attack windows, hurt recovery, knock-back slides and the
// behaviour of its code), then the respawn tick that refills a slot whenever one is freed.
// Prints the cost per frame next to its 50 us target.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "bench_effects.h"
#include "base/random.h"
#include "field/map_sets.h"
#include "field/screen_graphics.h"
#include "field/screens.h"
#include "monsters/kind_definitions.h"
#include "monsters/kind_table.h"
#include "monsters/monster_life.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "shell/reset.h"

namespace {

using namespace game;

constexpr int kFramesPerRun = 1000;
constexpr double kTargetMicroseconds = 50.0;
double g_usPerFrame = 0;

void BuildBenchScreen() {
    AreaName = "試験場";
    BuildScreenX = 1;
    BuildScreenY = 1;
    BeginBuildScreen();
    ScreenAddTerrainRect(0, 115, 0, 52, 0);
    ScreenAddTerrainRect(0, 115, 0, 9, 1000);     // back wall
    ScreenAddTerrainRect(20, 35, 15, 25, 20);     // a low ledge
    ScreenAddTerrainRect(50, 56, 20, 40, 1000);   // a pillar
    CurrentScreenX = 1;
    CurrentScreenY = 1;
    ScreenLoadGraphics();
    ScreenRecord& s = CurrentScreen();
    s.maxMonsters = 6;
    s.initialMonsters = 1000000;
    s.monstersLeft = 1000000;
    s.spawnEntries = 3;
    s.spawnKind[1] = 1;
    s.spawnWeight[1] = 40;
    s.spawnKind[2] = 2;
    s.spawnWeight[2] = 30;
    s.spawnKind[3] = 3;
    s.spawnWeight[3] = 30;
}

// The kinds: three fighters and three objects (a thrown ball, a shot, a spell object).
void DefineBenchKinds() {
    DefineKindScorpion(1, 1, 0);
    DefineKindGoblin(2, "zgob", "WA01", 0, 250);
    DefineKindHarpy(3, 1, 10, 200);
    int cactus = 10;
    DefineKindCactus(cactus);   // the ball in kind 11
    MonsterKindRecord& shot = MonsterKinds[21];
    shot = MonsterKinds[11];
    shot.name = "雷";
    shot.code = "zwrt";
    MonsterKindRecord& spell = MonsterKinds[35];
    spell = MonsterKinds[11];
    spell.name = "火柱";
    spell.code = "zzok-F";
    spell.hoverHeight = 40;
    ScaleKindsByDifficulty(35);
}

void SetUpScene() {
    ResetAllGameState();
    base::SeedRandom(4321);
    CurrentCharacter = 1;
    Characters[1].level = 20;
    Difficulty = 2;
    BuildBenchScreen();
    DefineBenchKinds();
    GameState = kStateField;
    FrameSkip = -1;   // nothing is drawn
    ActorX[1] = 500;
    ActorY[1] = 300;
    constexpr int kinds[] = {1, 2, 3, 11, 21, 35};
    for (int i = 0; i < 6; ++i) MonsterSpawn(5 + i, kinds[i]);
}

// What hits and knocks do to the monsters now and then, so that the frame's branches all run.
void Stir(int frame) {
    const int slot = 5 + frame % 6;
    const size_t s = static_cast<size_t>(slot);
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
    if (frame % 211 == 0) Actors[s].state = 0;   // defeated: the respawn tick refills it
}

void BM_MonsterFrames(benchmark::State& state) {
    SetUpScene();
    int frame = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < kFramesPerRun; ++i, ++frame) {
            Stir(frame);
            for (int slot = 5; slot <= 10; ++slot) {
                if (Actors[static_cast<size_t>(slot)].state != 0) MonsterAct(slot);
            }
            MonsterRespawnTick();
        }
        frames += kFramesPerRun;
        benchmark::DoNotOptimize(ActorX.data());
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames));
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    int live = 0;
    for (int slot = 5; slot <= 10; ++slot) live += Actors[static_cast<size_t>(slot)].state != 0 ? 1 : 0;
    state.counters["live"] = live;
}
BENCHMARK(BM_MonsterFrames)->Unit(benchmark::kMillisecond);

// The same thousand frames, timed once more on their own for the printed summary.
void ReportPerFrame() {
    SetUpScene();
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFramesPerRun; ++frame) {
        Stir(frame);
        for (int slot = 5; slot <= 10; ++slot) {
            if (Actors[static_cast<size_t>(slot)].state != 0) MonsterAct(slot);
        }
        MonsterRespawnTick();
    }
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    g_usPerFrame = us / kFramesPerRun;
}

}  // namespace

int main(int argc, char** argv) {
    if (!benchfx::OpenBenchFolder()) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ReportPerFrame();
    benchfx::CloseBenchFolder();
    std::printf("six monsters and their objects: %.2f us per frame (target %.0f us)\n", g_usPerFrame,
                kTargetMicroseconds);
    return 0;
}
