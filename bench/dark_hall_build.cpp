// The dark hall (map set 35) built from a saved map state, as every entry after the first does:
// the monster kinds, the 65 rooms through their shaper, the story's encounter rules, the state
// file read back and the difficulty step. The aim is under 5 ms.
#include <benchmark/benchmark.h>

#include "map_build_folder.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
#include "persist/map_state.h"

namespace {

// The leader at level 30; the hall saved once after its first build.
struct BenchFolder : benchsupport::MapBuildFolder {
    BenchFolder() : MapBuildFolder(30) {
        game::CurrentScreenX = 1;
        game::CurrentScreenY = 4;
        game::BuildMapSet(35);
        game::SaveAreaMapState("MP35");
    }
};

void BM_BuildDarkHallFromItsState(benchmark::State& state) {
    BenchFolder folder;
    for (auto _ : state) {
        game::BuildMapSet(35);
        benchmark::DoNotOptimize(game::MinMonsterLevel);
    }
    state.SetLabel(game::AreaName);
}
BENCHMARK(BM_BuildDarkHallFromItsState)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
