// bench/caster_behaviours.cpp: the cost of six of the busiest later behaviours (casters and
// demons: two necromancers of different elements, a mummy, a crab demon, the dark-hall boss and an
// arch demon) run headless and without drawing through the monster frame for 1,000 frames, the
// leader standing among them so that they walk, cast and strike. Prints the cost per frame next
// to its 50 us target.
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
    ScreenAddTerrainRect(0, 115, 0, 9, 1000);   // back wall
    CurrentScreenX = 1;
    CurrentScreenY = 1;
    ScreenLoadGraphics();
    ScreenRecord& s = CurrentScreen();
    s.maxMonsters = 6;
    s.initialMonsters = 1000000;
    s.monstersLeft = 1000000;
    s.spawnEntries = 0;
}

// A caster kind made from the mummy's record: its own code, sheet and element.
void CasterKind(int kind, const char* code, int element) {
    MonsterKindRecord& k = MonsterKinds[static_cast<size_t>(kind)];
    k = MonsterKinds[3];
    k.code = code;
    k.subCode = code;
    k.presetElement = element;
    k.actionRange = 40;
}

void DefineBenchKinds() {
    DefineKindMummy(3, 1, 0, 300);
    DefineKindCrabDemon(4, 1, 0, 400);
    MonsterKinds[3].actionRange = 40;
    MonsterKinds[4].actionRange = 40;
    CasterKind(1, "zhli", 1);
    CasterKind(2, "zhli", 6);
    CasterKind(5, "zval", 6);
    CasterKind(6, "zdea", 6);
    ScaleKindsByDifficulty(35);
}

void SetUpScene() {
    ResetAllGameState();
    base::SeedRandom(2468);
    CurrentCharacter = 1;
    Characters[1].level = 20;
    Difficulty = 2;
    BuildBenchScreen();
    DefineBenchKinds();
    GameState = kStateField;
    FrameSkip = -1;   // nothing is drawn
    ActorX[1] = 500;
    ActorY[1] = 300;
    Actors[1].hp = 1000;
    for (int i = 0; i < 6; ++i) MonsterSpawn(5 + i, 1 + i);
}

// The leader wanders so that the casters walk, cast and strike in turn; a defeated caster comes
// back in its slot.
void Stir(int frame) {
    ActorX[1] = static_cast<float>(300 + (frame * 7) % 400);
    ActorY[1] = static_cast<float>(200 + (frame * 3) % 200);
    const int slot = 5 + frame % 6;
    const size_t s = static_cast<size_t>(slot);
    if (frame % 41 == 0) {
        KnockSpeedX[s] = (frame & 64) != 0 ? 6.0 : -6.0;
        HitStun[s] = 12;
    }
    if (Actors[s].state == 0) MonsterSpawn(slot, 1 + frame % 6);
}

void RunFrames(int frame0, int count) {
    for (int i = 0; i < count; ++i) {
        Stir(frame0 + i);
        for (int slot = 5; slot <= 10; ++slot) {
            if (Actors[static_cast<size_t>(slot)].state != 0) MonsterAct(slot);
        }
    }
}

void BM_CasterFrames(benchmark::State& state) {
    SetUpScene();
    int frame = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        RunFrames(frame, kFramesPerRun);
        frame += kFramesPerRun;
        frames += kFramesPerRun;
        benchmark::DoNotOptimize(ActorX.data());
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames));
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CasterFrames)->Unit(benchmark::kMillisecond);

void ReportPerFrame() {
    SetUpScene();
    const auto start = std::chrono::steady_clock::now();
    RunFrames(0, kFramesPerRun);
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
        for (const char* code : {"zhli", "zmum", "zgar", "zval", "zdea"}) {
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
    std::printf("six casters and demons: %.2f us per frame (target %.0f us)\n", g_usPerFrame, kTargetMicroseconds);
    return 0;
}
