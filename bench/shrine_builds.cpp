// One build of each earth-shrine floor (map sets 17, 18, 19) and of the water shrine (15): the
// monster kinds, every screen through its shaper and encounter table, the special screens and the
// difficulty step; once as a first visit (no state file) and once restoring a saved state. The
// aim is under 2 ms each.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "map_build_folder.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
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

const char* StateFile(int set) {
    switch (set) {
        case 15: return "MP15";
        case 17: return "MP17";
        case 18: return "MP18";
        default: return "MP19";
    }
}

void BM_BuildShrineFirstVisit(benchmark::State& state) {
    BenchFolder folder;
    const int set = static_cast<int>(state.range(0));
    for (auto _ : state) {
        game::BuildMapSet(set);
        benchmark::DoNotOptimize(game::MinMonsterLevel);
    }
}
BENCHMARK(BM_BuildShrineFirstVisit)->Arg(17)->Arg(18)->Arg(19)->Arg(15)->Unit(benchmark::kMicrosecond);

void BM_BuildShrineFromSavedState(benchmark::State& state) {
    BenchFolder folder;
    const int set = static_cast<int>(state.range(0));
    game::BuildMapSet(set);
    game::SaveAreaMapState(StateFile(set));
    for (auto _ : state) {
        game::BuildMapSet(set);
        benchmark::DoNotOptimize(game::MinMonsterLevel);
    }
}
BENCHMARK(BM_BuildShrineFromSavedState)->Arg(17)->Arg(18)->Arg(19)->Arg(15)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
