// Frame cost of the first screen and the cost of starting the game, headless.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/platform.h"
#include "platform/system.h"
#include "shell/main_loop.h"
#include "shell/reset.h"
#include "shell/startup.h"

namespace fs = std::filesystem;

namespace {

// A program folder holding the built content kit and the installation's QLT folders.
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

// One pass of the main loop on the screen-mode choice: messages, clear, the screen's input and
// drawing, presentation, pacing (on the virtual clock) and the music fades.
void BM_ScreenModeChoicePass(benchmark::State& state) {
    ProgramFolder folder;
    plat::InitPlatform(plat::Backend::Headless);
    game::ResetAllGameState();
    int exitCode = 0;
    if (!game::FormLoadSetUp(&exitCode)) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) {
        if (!game::RendPass()) {
            state.SkipWithError("the main loop ended");
            break;
        }
    }
    game::RendEnding();
    game::FormLoadFinish();
    plat::ShutdownPlatform();
}
BENCHMARK(BM_ScreenModeChoicePass)->Unit(benchmark::kMicrosecond);

// From the platform coming up to the first presented frame: single instance, configuration,
// device and window, joystick, font, music, sound, the fixed pictures, the screen-mode labels
// and the first pass. The shut-down is not measured.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    ProgramFolder folder;
    for (auto _ : state) {
        plat::InitPlatform(plat::Backend::Headless);
        game::ResetAllGameState();
        int exitCode = 0;
        if (!game::FormLoadSetUp(&exitCode) || !game::RendPass()) {
            state.SkipWithError("the game did not start");
            break;
        }
        state.PauseTiming();
        game::RendEnding();
        game::FormLoadFinish();
        plat::ShutdownPlatform();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
