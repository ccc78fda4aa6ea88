// bench/behaviours.cpp: the cost of the busiest monster behaviours, headless and without drawing:
// three casters (the necromancer, the arch demon, Vargas) and three dragons and hounds (two
// wyverns, a hellhound), each run through the whole monster frame for 1,000 frames while the
// leader walks around them, so that their thinks, walks, techniques, summons and spells all run.
// A monster that dies is spawned again in its slot. Prints the cost per frame next to its 50 us
// target.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>

#include "bench_effects.h"
#include "base/random.h"
#include "field/screen_graphics.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
#include "monsters/monster_life.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "shell/main_loop.h"
#include "shell/reset.h"

namespace {

using namespace game;

constexpr int kFramesPerRun = 1000;
constexpr double kTargetMicroseconds = 50.0;
constexpr const char* kCodes[6] = {"zhli", "zdea", "zval", "zwyv", "zwyv", "zhel"};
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
}

void DefineBenchKinds() {
    for (int i = 0; i < 6; ++i) {
        MonsterKindRecord& k = MonsterKinds[static_cast<size_t>(i + 1)];
        k = MonsterKindRecord{};
        k.name = "試験体";
        k.code = kCodes[i];
        k.subCode = kCodes[i];
        k.weaponCode = "W000";
        k.baseHp = 100000;
        k.moveFactor = 1.0f;
        k.spawnRuleX = 1001;
        k.actionRange = 60;
        k.singlePose = -1;
        k.kindFactor = 1.0f;
    }
}

void SetUpScene() {
    ResetAllGameState();
    base::SeedRandom(4321);
    CurrentCharacter = 1;
    Characters[1].level = 40;
    Difficulty = 2;
    BuildBenchScreen();
    DefineBenchKinds();
    GameState = kStateField;
    FrameSkip = -1;   // nothing is drawn
    ActorX[1] = 500;
    ActorY[1] = 300;
    for (int i = 0; i < 6; ++i) MonsterSpawn(5 + i, i + 1);
}

// The leader circles the middle of the screen, near and far from each monster in turn; a slot
// whose monster died gets its kind again.
void Frame(int frame) {
    const double t = frame * 0.02;
    ActorX[1] = static_cast<float>(512 + 300 * std::sin(t));
    ActorY[1] = static_cast<float>(300 + 100 * std::cos(t * 1.3));
    for (int slot = 5; slot <= 10; ++slot) {
        if (Actors[static_cast<size_t>(slot)].state != 0) MonsterAct(slot);
    }
    for (int slot = 5; slot <= 10; ++slot) {
        if (Actors[static_cast<size_t>(slot)].state == 0) MonsterSpawn(slot, slot - 4);
    }
}

void BM_BusiestBehaviours(benchmark::State& state) {
    SetUpScene();
    int frame = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < kFramesPerRun; ++i, ++frame) Frame(frame);
        frames += kFramesPerRun;
        benchmark::DoNotOptimize(ActorX.data());
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames));
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BusiestBehaviours)->Unit(benchmark::kMillisecond);

// The same thousand frames, timed once more on their own for the printed summary.
void ReportPerFrame() {
    SetUpScene();
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFramesPerRun; ++frame) Frame(frame);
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
    std::printf("six casters and dragons: %.2f us per frame (target %.0f us)\n", g_usPerFrame, kTargetMicroseconds);
    return 0;
}
