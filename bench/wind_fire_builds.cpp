// One build of each wind-shrine floor (map sets 21 to 25) and of the fire shrine (28): the kind
// table, every screen through its shaper and spawn table, the event screens, the items and the
// difficulty step; once as a first visit (no state file) and once restoring a saved state. The
// aim is under 2 ms each.
#include <benchmark/benchmark.h>

#include <string>

#include "map_build_folder.h"
#include "field/map_sets.h"
#include "monsters/kind_table.h"
#include "persist/map_state.h"

namespace {

// The leader at level 20.
struct BenchFolder : benchsupport::MapBuildFolder {
    BenchFolder() : MapBuildFolder(20) {}
};

std::string StateFile(int set) { return "MP" + std::to_string(set); }

void BM_BuildWindFireFirstVisit(benchmark::State& state) {
    BenchFolder folder;
    const int set = static_cast<int>(state.range(0));
    for (auto _ : state) {
        game::BuildMapSet(set);
        benchmark::DoNotOptimize(game::MinMonsterLevel);
    }
}
BENCHMARK(BM_BuildWindFireFirstVisit)->DenseRange(21, 25)->Arg(28)->Unit(benchmark::kMicrosecond);

void BM_BuildWindFireFromSavedState(benchmark::State& state) {
    BenchFolder folder;
    const int set = static_cast<int>(state.range(0));
    game::BuildMapSet(set);
    game::SaveAreaMapState(StateFile(set));
    for (auto _ : state) {
        game::BuildMapSet(set);
        benchmark::DoNotOptimize(game::MinMonsterLevel);
    }
}
BENCHMARK(BM_BuildWindFireFromSavedState)->DenseRange(21, 25)->Arg(28)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
