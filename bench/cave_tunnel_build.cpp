// One build of each floor of the mine tunnel (map sets 8, 9) and the sea cave (11..14): the
// monster kinds, every room through its shaper, the spawn presets, the placed objects and the
// difficulty step, as a first visit (no state file). The aim is under 5 ms each.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

struct BenchFolder {
    std::string path;
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "gamebench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path = pattern;
        fs::create_directory_symlink(fs::path(GAME_KIT_FOLDER) / "data", fs::path(path) / "data");
        fs::create_directories(fs::path(path) / "QLT/MAP/dat-1");
        plat::InitPlatform(plat::Backend::Headless);
        plat::SetProgramFolder(path);
        game::ResetAllGameState();
        game::CurrentCharacter = 1;
        game::Characters[1].level = 10;
    }
    ~BenchFolder() {
        plat::ShutdownPlatform();
        std::error_code ec;
        fs::remove_all(path, ec);
    }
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
