// bench/drifting_behaviours.cpp: the cost of the busiest float-driven behaviours in a field
// frame, headless and without drawing: two dragons drifting, two mantas swimming, a siren homing
// in and a griffon thinking while it walks, each run through the monster frame, with the respawn
// tick refilling a slot whenever one is freed. Prints the cost per frame next to its 50 us target.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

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
    s.spawnKind[2] = 4;
    s.spawnWeight[2] = 30;
    s.spawnKind[3] = 6;
    s.spawnWeight[3] = 30;
}

// A kind of the given code and variant on the harpy's template.
void Derive(int kind, const char* name, const char* code, const char* subCode, int actionRange, int element) {
    MonsterKindRecord& k = MonsterKinds[static_cast<size_t>(kind)];
    k = MonsterKinds[3];
    k.name = name;
    k.code = code;
    k.subCode = subCode;
    k.actionRange = actionRange;
    k.presetElement = element;
}

// The kinds: a gold dragon, a salamander, two mantas, the siren and the griffon.
void DefineBenchKinds() {
    DefineKindHarpy(3, 1, 10, 200);
    Derive(1, "ゴールドドラゴン", "zwyv", "zwyc", 70, 0);
    Derive(2, "サラマンダー", "zwyv", "zwyb", 70, 1);
    Derive(4, "マンタ", "zman", "zman", 100, 0);
    Derive(5, "小マンタ", "zman", "zmab", 100, 0);
    DefineKindSiren(6, 1, 10, 0);
    DefineKindGriffon(7, 1, 0, 1.0f, 300);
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
    constexpr int kinds[] = {1, 2, 4, 5, 6, 7};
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

void BM_DriftingMonsterFrames(benchmark::State& state) {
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
BENCHMARK(BM_DriftingMonsterFrames)->Unit(benchmark::kMillisecond);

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

// The kit's technique files of the six kinds, so that their thinks start real motions.
void CopyTechniques() {
    namespace fs = std::filesystem;
    const fs::path from = fs::path(GAME_KIT_FOLDER) / "data" / "stk";
    const fs::path to = fs::path(benchfx::g_folder) / "data" / "stk";
    fs::create_directories(to);
    for (const fs::directory_entry& e : fs::directory_iterator(from)) {
        const std::string name = e.path().filename().string();
        for (const char* code : {"zwyv", "zman", "zhar", "zgri"}) {
            if (name.rfind(code, 0) == 0) fs::copy_file(e.path(), to / name, fs::copy_options::overwrite_existing);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!benchfx::OpenBenchFolder()) return 1;
    CopyTechniques();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ReportPerFrame();
    benchfx::CloseBenchFolder();
    std::printf("two dragons, two mantas, a siren and a griffon: %.2f us per frame (target %.0f us)\n", g_usPerFrame,
                kTargetMicroseconds);
    return 0;
}
