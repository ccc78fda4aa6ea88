// One build of the camp (map set 1): its monster kinds, its 36 screens through the shapers, the
// spawn tables and the difficulty step; once as a first visit (no "MP1" state file) and once
// restoring the saved state. The aim is under 1 ms each.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

struct CampFolder {
    std::string path;
    CampFolder() {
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
    ~CampFolder() {
        plat::ShutdownPlatform();
        std::error_code ec;
        fs::remove_all(path, ec);
    }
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
