// One build of the wind fort (map set 32) and of each floor of the tower of light (36..42): the
// monster kinds, every screen through its layout or the random maze, the placed objects and the
// difficulty step, as a first visit (no state file). The aim is under 5 ms each.
#include <benchmark/benchmark.h>

#include "base/random.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "map_build_folder.h"
#include "monsters/kind_table.h"

namespace {

// The leader at level 20.
struct BenchFolder : benchsupport::MapBuildFolder {
    BenchFolder() : MapBuildFolder(20) {}
};

void BM_BuildFortOrTowerFloor(benchmark::State& state) {
    BenchFolder folder;
    base::SeedRandom(34);
    const int id = static_cast<int>(state.range(0));
    for (auto _ : state) {
        game::BuildMapSet(id);
        benchmark::DoNotOptimize(game::MinMonsterLevel);
    }
    state.SetLabel(game::AreaName);
}
BENCHMARK(BM_BuildFortOrTowerFloor)
    ->Arg(32)->Arg(36)->Arg(37)->Arg(38)->Arg(39)->Arg(40)->Arg(41)->Arg(42)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
