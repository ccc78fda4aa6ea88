// bench/fight.cpp: the cost of a fight's field logic, headless and without drawing: the leader,
// the companion and six monsters of the kind table, the leader's and the companion's attack
// windows opened again and again over the monsters (each opening a new attack, so every monster
// in reach takes a hit: evasion and guard rolls, damage, combo, flinch, stun, knock-back, weapon
// statuses, defeat and respawn), the actor pass (the party's and the monsters' updates with their
// own attack windows), the respawn tick and the damage-number popups. Prints the cost per frame
// next to its 100 us target.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench_effects.h"
#include "base/random.h"
#include "combat/hit_checks.h"
#include "combat/technique_files.h"
#include "field/map_sets.h"
#include "field/screen_graphics.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "monsters/kind_definitions.h"
#include "monsters/kind_table.h"
#include "monsters/monster_life.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "shell/actor_pass.h"
#include "shell/reset.h"

namespace {

using namespace game;

constexpr int kFramesPerRun = 1000;
constexpr double kTargetMicroseconds = 100.0;
double g_usPerFrame = 0;
int g_hits = 0;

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
    s.spawnEntries = 2;
    s.spawnKind[1] = 1;
    s.spawnWeight[1] = 50;
    s.spawnKind[2] = 2;
    s.spawnWeight[2] = 50;
}

// A wide attack of the party member: 300 pixels across either way, the whole depth and height.
void GiveWideAttack(int actor, int opening) {
    const size_t a = static_cast<size_t>(actor);
    AttackBoxX1[a][1] = -300;
    AttackBoxX2[a][1] = 300;
    AttackBoxY1[a][1] = -200;
    AttackBoxY2[a][1] = 200;
    AttackBoxZ1[a][1] = -300;
    AttackBoxZ2[a][1] = 100;
    AttackDuration[a][1] = 6;
    AttackStun[a][1] = 12;
    AttackGuardable[a][1] = 1;
    AttackFactor[a][1] = 1.0f;
    AttackHitSound[a][1] = 1 + opening % 5;
    AttackKnockX[a][1] = 2.0;
    AttackKnockY[a][1] = -1.0;
    AttackName[a][1] = "bench " + std::to_string(actor) + " " + std::to_string(opening);
    AttackIndex[a] = 1;
    AttackWindow[a] = 6;
}

void SetUpScene() {
    ResetAllGameState();
    base::SeedRandom(4321);
    InitCharacters();
    InitCompanions();
    CurrentCharacter = 1;
    Characters[1].level = 20;
    Difficulty = 2;
    BuildBenchScreen();
    DefineKindScorpion(1, 1, 0);
    DefineKindGoblin(2, "zgob", "WA01", 0, 250);
    ScaleKindsByDifficulty(2);
    GameState = kStateField;
    FrameSkip = -1;   // nothing is drawn
    SetupActiveCharacter();
    Actors[1].state = 1;
    ActorX[1] = 500;
    ActorY[1] = 300;
    CompanionKind = 1;
    SetupCompanion();
    Actors[4].state = 1;
    ActorX[4] = 460;
    ActorY[4] = 290;
    AttackScale[4] = 1.0f;
    // The leader's weapon poisons and darkens now and then.
    ItemRecord& weapon = Items[static_cast<size_t>(Characters[1].weaponCategory)]
                              [static_cast<size_t>(Characters[1].weaponEntry)];
    weapon.statusChance[kStatusPoison] = 20;
    weapon.statusChance[kStatusDarkness] = 10;
    for (int i = 0; i < 6; ++i) MonsterSpawn(5 + i, 1 + i % 2);
    AttackScale[1] = 1.0f;
}

// Brings the monsters back around the party, as a fight keeps closing in after the knock-backs.
void GatherMonsters() {
    for (int i = 0; i < 6; ++i) {
        const size_t s = static_cast<size_t>(5 + i);
        ActorX[s] = 380.0f + 50.0f * static_cast<float>(i);
        ActorY[s] = 270.0f + 12.0f * static_cast<float>(i);
    }
}

// One field frame of the fight; returns the hits the party's windows landed in it.
int RunFrame(int frame) {
    if (frame % 50 == 0) GatherMonsters();
    if (frame % 8 == 0) GiveWideAttack(1, frame);
    if (frame % 12 == 4) GiveWideAttack(4, frame);
    ActorX[1] = 500;   // the party stays in the middle of the fight
    ActorY[1] = 300;
    HitCheckPlayerAttack();
    HitCheckCompanionAttack();
    int hits = 0;
    for (int s = 5; s <= 10; ++s) {
        const size_t i = static_cast<size_t>(s);
        hits += Invulnerable[i] == 5 && (LastHitName[i] == AttackName[1][1] || LastHitName[i] == AttackName[4][1]);
    }
    UpdateActors();
    MonsterRespawnTick();
    DrawDamagePopups();
    return hits;
}

void BM_FightFrames(benchmark::State& state) {
    SetUpScene();
    int frame = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < kFramesPerRun; ++i, ++frame) benchmark::DoNotOptimize(RunFrame(frame));
        frames += kFramesPerRun;
        benchmark::DoNotOptimize(ActorX.data());
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames));
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FightFrames)->Unit(benchmark::kMillisecond);

// The same thousand frames, timed once more on their own for the printed summary, with the count
// of hits landed so a run that never fights shows.
void ReportPerFrame() {
    SetUpScene();
    int hits = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFramesPerRun; ++frame) hits += RunFrame(frame);
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    g_usPerFrame = us / kFramesPerRun;
    g_hits = hits;
}

// The kit's technique files and sounds beside the bench folder's effects: the fight loads attack,
// guard, hurt and dying techniques as it goes.
bool AddKitTechniquesAndSounds() {
    namespace fs = std::filesystem;
    const fs::path kit = fs::path(GAME_KIT_FOLDER) / "data";
    const fs::path data = fs::path(benchfx::g_folder) / "data";
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(kit / "stk", ec)) {
        if (e.is_regular_file()) fs::create_symlink(e.path(), data / "stk" / e.path().filename(), ec);
    }
    fs::create_directory_symlink(kit / "def", data / "def", ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    if (!benchfx::OpenBenchFolder() || !AddKitTechniquesAndSounds()) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ReportPerFrame();
    benchfx::CloseBenchFolder();
    std::printf("a fight of the party and six monsters: %.2f us per frame, %d hits landed (target %.0f us)\n",
                g_usPerFrame, g_hits, kTargetMicroseconds);
    return 0;
}
