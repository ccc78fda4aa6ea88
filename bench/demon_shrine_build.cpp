// One build of the demon shrine (map set 44) followed by its restock, as every way in does: the
// kinds, the element zones, 231 rooms and corridors through their templates and spawn codes, the
// escape items, save points and books; once as a first visit (no MP44) and once restoring a saved
// MP44. The restock alone is measured too. The aim is under 2 ms for a build and its restock.
#include <benchmark/benchmark.h>

#include "map_build_folder.h"
#include "areas/demon_shrine.h"
#include "field/map_sets.h"
#include "monsters/kind_table.h"
#include "persist/map_state.h"

namespace {

// The leader at level 30, the level at which the shrine is usually reached.
struct BenchFolder : benchsupport::MapBuildFolder {
    BenchFolder() : MapBuildFolder(30) {}
};

void BM_DemonShrineBuildAndRestockFirstVisit(benchmark::State& state) {
    BenchFolder folder;
    for (auto _ : state) {
        game::BuildMapSet(44);
        game::DemonShrineRestock();
        benchmark::DoNotOptimize(game::MinMonsterLevel);
    }
}
BENCHMARK(BM_DemonShrineBuildAndRestockFirstVisit)->Unit(benchmark::kMicrosecond);

void BM_DemonShrineBuildAndRestockFromMP44(benchmark::State& state) {
    BenchFolder folder;
    game::BuildMapSet(44);
    game::DemonShrineRestock();
    game::SaveAreaMapState("MP44");
    for (auto _ : state) {
        game::BuildMapSet(44);
        game::DemonShrineRestock();
        benchmark::DoNotOptimize(game::MinMonsterLevel);
    }
}
BENCHMARK(BM_DemonShrineBuildAndRestockFromMP44)->Unit(benchmark::kMicrosecond);

void BM_DemonShrineRestock(benchmark::State& state) {
    BenchFolder folder;
    game::BuildMapSet(44);
    for (auto _ : state) {
        game::DemonShrineRestock();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DemonShrineRestock)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
