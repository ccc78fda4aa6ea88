// One build of each floor of the mine tunnel (map sets 8, 9) and the sea cave (11..14): the
// monster kinds, every room through its shaper, the spawn presets, the placed objects and the
// difficulty step, as a first visit (no state file). The aim is under 5 ms each.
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

void BM_BuildFloor(benchmark::State& state) {
    BenchFolder folder;
    const int id = static_cast<int>(state.range(0));
    for (auto _ : state) {
        game::BuildMapSet(id);
        benchmark::DoNotOptimize(game::MinMonsterLevel);
    }
    state.SetLabel(game::AreaName);
}
BENCHMARK(BM_BuildFloor)->Arg(8)->Arg(9)->Arg(11)->Arg(12)->Arg(13)->Arg(14)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
