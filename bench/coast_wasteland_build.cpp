// One build of the coast (map set 10: its kinds and 132 screens with rocks, edges and spawn
// tables) and of the wasteland (map set 29: 144 screens with walls and corner blocks), each as a
// first visit (no state file) and restoring a saved state. The aim is under 1 ms each.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "map_build_folder.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "persist/map_state.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "shell/reset.h"

namespace fs = std::filesystem;

namespace {

// The leader at level 10.
struct BenchFolder : benchsupport::MapBuildFolder {
    BenchFolder() : MapBuildFolder(10) {}
};

void BuildFirstVisit(benchmark::State& state, int mapSet) {
    BenchFolder folder;
    for (auto _ : state) {
        game::BuildMapSet(mapSet);
        benchmark::DoNotOptimize(game::MinMonsterLevel);
    }
}

void BuildFromSavedState(benchmark::State& state, int mapSet, const char* file) {
    BenchFolder folder;
    game::BuildMapSet(mapSet);
    game::SaveAreaMapState(file);
    for (auto _ : state) {
        game::BuildMapSet(mapSet);
        benchmark::DoNotOptimize(game::MinMonsterLevel);
    }
}

void BM_BuildCoastFirstVisit(benchmark::State& state) { BuildFirstVisit(state, 10); }
BENCHMARK(BM_BuildCoastFirstVisit)->Unit(benchmark::kMicrosecond);
void BM_BuildCoastFromSavedState(benchmark::State& state) { BuildFromSavedState(state, 10, "MP10"); }
BENCHMARK(BM_BuildCoastFromSavedState)->Unit(benchmark::kMicrosecond);
void BM_BuildWastelandFirstVisit(benchmark::State& state) { BuildFirstVisit(state, 29); }
BENCHMARK(BM_BuildWastelandFirstVisit)->Unit(benchmark::kMicrosecond);
void BM_BuildWastelandFromSavedState(benchmark::State& state) { BuildFromSavedState(state, 29, "MP29"); }
BENCHMARK(BM_BuildWastelandFromSavedState)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
