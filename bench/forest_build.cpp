// Builds of the forests: the magic forest (map set 30), laid out anew as a maze on every build,
// 1,000 builds with 1,000 seeds, reporting the mean and the worst (aim: under 2 ms); and one
// first-visit build of each forest quarter (map sets 2 to 5; aim: under 1 ms each).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "map_build_folder.h"
#include "base/random.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "shell/reset.h"

namespace fs = std::filesystem;

namespace {

// The leader at level 20.
struct ForestFolder : benchsupport::MapBuildFolder {
    ForestFolder() : MapBuildFolder(20) {}
};

// Processor time of the calling thread in microseconds: the worst build is not the one the
// scheduler happened to interrupt on a busy machine.
double ThreadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// 1,000 seeds per iteration; the counters give the mean and the worst single build (thread
// processor time).
void BM_BuildMagicForestThousandSeeds(benchmark::State& state) {
    ForestFolder folder;
    double worst = 0.0, total = 0.0;
    int64_t builds = 0;
    for (auto _ : state) {
        for (uint32_t seed = 1; seed <= 1000; ++seed) {
            base::SeedRandom(seed);
            const double start = ThreadMicros();
            game::BuildMapSet(30);
            const double us = ThreadMicros() - start;
            worst = std::max(worst, us);
            total += us;
            ++builds;
            benchmark::DoNotOptimize(game::Screens[8][8].exitUp);
        }
    }
    state.counters["mean_us"] = total / static_cast<double>(builds);
    state.counters["worst_us"] = worst;
}
BENCHMARK(BM_BuildMagicForestThousandSeeds)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BuildForestQuarter(benchmark::State& state) {
    ForestFolder folder;
    const int mapSet = static_cast<int>(state.range(0));
    for (auto _ : state) {
        game::BuildMapSet(mapSet);
        benchmark::DoNotOptimize(game::MinMonsterLevel);
    }
}
BENCHMARK(BM_BuildForestQuarter)->DenseRange(2, 5)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
