// bench/field_movement.cpp: the cost of one field frame's movement, ground tests and particle
// emitters, headless and without drawing: the leader walking and jumping, the companion following,
// six monsters walking over a screen with walls, ledges, steps, water and a pit, and fifteen
// emitters kept full.
#include <benchmark/benchmark.h>

#include "bench_effects.h"
#include "media/textures.h"

#include <cmath>

#include "base/random.h"
#include "field/ground.h"
#include "field/jump.h"
#include "field/map_sets.h"
#include "field/monster_movement.h"
#include "field/movement.h"
#include "field/screen_graphics.h"
#include "field/screens.h"
#include "media/step_effects.h"
#include "party/actors.h"
#include "party/common_actions.h"
#include "party/leader_action.h"
#include "shell/reset.h"

namespace {

using namespace game;

constexpr int kFramesPerRun = 1000;

void BuildBenchScreen() {
    AreaName = "試験場";
    BuildScreenX = 0;
    BuildScreenY = 0;
    BeginBuildScreen();
    ScreenAddTerrainRect(0, 115, 0, 52, 0);
    ScreenAddTerrainRect(0, 115, 0, 9, 1000);        // back wall
    ScreenAddTerrainRect(20, 35, 15, 25, 20);        // a low ledge
    ScreenAddTerrainRect(50, 56, 20, 40, 1000);      // a pillar
    ScreenAddTerrainRect(70, 90, 30, 45, -150);      // water bed
    ScreenAddTerrainRect(92, 98, 12, 20, -600);      // a pit
    ScreenAddTerrainRect(60, 66, 12, 16, 24);        // a step
    Screens[0][0].deepLine = -110;
    CurrentScreenX = 0;
    CurrentScreenY = 0;
    ScreenLoadGraphics();
}

void PlaceBody(int slot, float x, float y, int state) {
    ActorX[slot] = x;
    ActorY[slot] = y;
    ActorZ[slot] = 0;
    Actors[slot].state = state;
    Actors[slot].moveWidth = 20;
    Actors[slot].hitDepth = 10;
    Actors[slot].visualHeight = 60;
    Actors[slot].maxHp = 100;
    Actors[slot].moveFactor = 1.0f;
}

void SetUpScene() {
    ResetAllGameState();
    ResetMapSetsState();
    ResetLeaderActionState();
    ResetCommonActionsState();
    ResetStepEffectsState();
    ResetMovementState();
    base::SeedRandom(1234);
    BuildBenchScreen();
    GameState = kStateField;
    FrameSkip = -1;        // the emitters run and age, their draws are skipped
    FrameSkipPhase = 0;
    PlaceBody(1, 200, 300, 1);
    PlaceBody(4, 150, 320, 2);
    for (int k = 5; k <= 10; ++k) PlaceBody(k, 300.0f + 100.0f * (k - 5), 150.0f + 40.0f * (k - 5), 2);
}

// One frame of the leader: walk in a slow circle, jump now and then, ground test and landing.
void LeaderFrame(int frame) {
    float dx = 4.0f * std::cos(frame * 0.01f);
    float dy = 3.0f * std::sin(frame * 0.013f);
    MoveActor(1, dx, dy);
    if (frame % 90 == 0 && PlayerAirborne == 0) {
        PlayerAirborne = 1;
        PlayerState = "JUMP";
        PlayerJumpSpeed = -12;
    }
    if (PlayerAirborne == 1) PlayerJumpArcStep();
    if (ActorJumpZ[1] == 0 && KnockSpeedZ[1] == 0) PlayerApplyGroundCheck(CheckGround(1));
    StepEffectCalls.clear();
}

void CompanionFrame() {
    float dx = ActorX[1] - ActorX[4] > 40 ? 3.0f : (ActorX[4] - ActorX[1] > 40 ? -3.0f : 0.0f);
    float dy = ActorY[1] - ActorY[4] > 20 ? 2.0f : (ActorY[4] - ActorY[1] > 20 ? -2.0f : 0.0f);
    MoveActor(4, dx, dy);
    CheckGround(4);
}

void MonsterFrame(int slot, int frame) {
    int dx = ((frame / 60 + slot) % 3) - 1;
    int dy = ((frame / 45 + slot) % 3) - 1;
    dx *= 3;
    dy *= 2;
    MoveEnemy(slot, dx, dy);
    CheckGround(slot);
}

void BM_FieldMovementFrames(benchmark::State& state) {
    SetUpScene();
    int frame = 0;
    for (auto _ : state) {
        // Fresh emitters for every run, so all fifteen stay full for its 1,000 frames.
        state.PauseTiming();
        benchfx::StartFifteenEmitters();
        GameState = kStateField;
        state.ResumeTiming();
        for (int i = 0; i < kFramesPerRun; ++i, ++frame) {
            LeaderFrame(frame);
            CompanionFrame();
            for (int slot = 5; slot <= 10; ++slot) MonsterFrame(slot, frame);
            for (int s = 1; s <= kEmitterLimit; ++s) UpdateParticleEffect(s);   // one by one, as the actor pass runs them
        }
        benchmark::DoNotOptimize(ActorX.data());
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFramesPerRun);
    state.counters["per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFramesPerRun,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FieldMovementFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchfx::RunInBenchFolder(argc, argv); }
