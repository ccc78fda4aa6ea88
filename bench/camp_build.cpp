// One build of the camp (map set 1): its monster kinds, its 36 screens through the shapers, the
// spawn tables and the difficulty step; once as a first visit (no "MP1" state file) and once
// restoring the saved state. The aim is under 1 ms each.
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
struct CampFolder : benchsupport::MapBuildFolder {
    CampFolder() : MapBuildFolder(10) {}
};

void BM_BuildCampFirstVisit(benchmark::State& state) {
    CampFolder folder;
    for (auto _ : state) {
        game::BuildMapSet(1);
        benchmark::DoNotOptimize(game::MinMonsterLevel);
    }
}
BENCHMARK(BM_BuildCampFirstVisit)->Unit(benchmark::kMicrosecond);

void BM_BuildCampFromSavedState(benchmark::State& state) {
    CampFolder folder;
    game::BuildMapSet(1);
    game::SaveAreaMapState("MP1");
    for (auto _ : state) {
        game::BuildMapSet(1);
        benchmark::DoNotOptimize(game::MinMonsterLevel);
    }
}
BENCHMARK(BM_BuildCampFromSavedState)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
