// One save into a slot and one load of it, with a working set that holds every map-state file.
// Prints both times; the aim is under 50 ms each.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "field/screens.h"
#include "items/item_table.h"
#include "persist/game_start.h"
#include "persist/game_state_file.h"
#include "persist/save_slots.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "shell/main_loop.h"
#include "shell/reset.h"
#include "shell/startup.h"

namespace fs = std::filesystem;

namespace {

struct ProgramFolder {
    std::string path;
    ProgramFolder() {
        std::string pattern = (fs::temp_directory_path() / "gamebench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path = pattern;
        const fs::path kit = GAME_KIT_FOLDER;
        fs::create_directory_symlink(kit / "data", fs::path(path) / "data");
        if (fs::exists(kit / "fonts")) fs::create_directory_symlink(kit / "fonts", fs::path(path) / "fonts");
        for (const char* f : {"QLT/MAP/dat-1", "templ/ic", "templ/ch", "templ/ef"}) fs::create_directories(fs::path(path) / f);
        plat::SetProgramFolder(path);
    }
    ~ProgramFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// A started game in a new game, with a map-state file for each of the 45 map sets at the
// largest grid, as after a long game.
struct SavedGame {
    ProgramFolder folder;
    bool started = false;
    SavedGame() {
        plat::InitPlatform(plat::Backend::Headless);
        game::ResetAllGameState();
        int exitCode = 0;
        started = game::FormLoadSetUp(&exitCode);
        if (!started) return;
        game::StartNewGame(0);
        std::string text = "20,20,10\r\n";
        for (int s = 0; s < 21 * 21; ++s) text += "1,3,120\r\n0,0,510,280,0,0\r\n";
        for (int n = 1; n <= 45; ++n) {
            plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP" + std::to_string(n) + ".qlm", text);
        }
    }
    ~SavedGame() {
        if (started) {
            game::RendEnding();
            game::FormLoadFinish();
        }
        plat::ShutdownPlatform();
    }
};

void BM_SaveToSlot(benchmark::State& state) {
    SavedGame game;
    if (!game.started) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) game::SaveToSlot(3);
}
BENCHMARK(BM_SaveToSlot)->Unit(benchmark::kMillisecond);

// The load of the slot's files: the slot's data.qlm read and checked and its map states opened
// once, the slot put into the working set in place of the old one, and the values checked put
// into the game.
void BM_LoadSlotFiles(benchmark::State& state) {
    SavedGame game;
    if (!game.started) {
        state.SkipWithError("the game did not start");
        return;
    }
    game::SaveToSlot(3);
    game::ContinueFlag = 0;
    for (auto _ : state) {
        game::ReadGameStateFile(3);
    }
}
BENCHMARK(BM_LoadSlotFiles)->Unit(benchmark::kMillisecond);

// The whole continue as the save screen runs it: the slot checked, copied into the working set, read back
// and the saved area built and entered.
void BM_LoadSlot(benchmark::State& state) {
    SavedGame game;
    if (!game.started) {
        state.SkipWithError("the game did not start");
        return;
    }
    game::SaveToSlot(3);
    for (auto _ : state) {
        game::SaveSlot = 3;
        game::ContinueFlag = 0;
        game::ContinueGame();
        if (game::PendingState != game::kStateField) {
            state.SkipWithError("the load failed");
            break;
        }
    }
}
BENCHMARK(BM_LoadSlot)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
