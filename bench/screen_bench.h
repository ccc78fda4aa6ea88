// bench/screen_bench.h: what the benchmarks of whole screens share: a fresh game standing in the
// field to open a screen from, one measured frame (begin, clear, the screen's work, end,
// present), the counters that give the cost of a frame next to its 15 ms budget, and a main that
// runs the benchmarks headless with drawing in a program folder of their own holding the kit.
#pragma once
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "items/item_table.h"
#include "media/textures.h"
#include "persist/game_start.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "shell/main_loop.h"
#include "shell/reset.h"

namespace screenbench {

inline constexpr double kFrameBudgetMs = 15.0;

// A new game entered into the field, with the fixed pictures and the item table loaded.
inline void StartGameInField() {
    game::ResetAllGameState();
    game::LoadFixedTextures();
    game::BuildItemTable();
    game::StartNewGame(0);
    game::EnterPendingState();
}

// One frame of the back buffer around `work`.
template <typename Work>
void DrawFrame(Work&& work) {
    plat::BeginFrame();
    plat::ClearBackBuffer(0xFF000000u);
    work();
    plat::EndFrame();
    plat::Present();
}

// "frame": the time of one of `frames` frames, next to "budget_ms".
inline void SetFrameCounters(benchmark::State& state, int64_t frames) {
    state.counters["frame"] = benchmark::Counter(static_cast<double>(frames),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["budget_ms"] = kFrameBudgetMs;
}

// Measures a frame made of `work` on each pass of the benchmark loop.
template <typename Work>
void MeasureFrames(benchmark::State& state, Work&& work) {
    int64_t frames = 0;
    for (auto _ : state) {
        DrawFrame(work);
        ++frames;
    }
    SetFrameCounters(state, frames);
}

// Starts the headless display on `folder`, runs the benchmarks, calls `report` (what a bench
// prints after them), closes the display and removes the folder. 1 when the display cannot start.
template <typename Report>
int RunHeadlessIn(const std::string& folder, int argc, char** argv, Report&& report) {
    namespace fs = std::filesystem;
    plat::SetProgramFolder(folder);
    if (!plat::InitPlatform(plat::Backend::Headless) || !plat::CreateDisplay()) {
        std::fprintf(stderr, "cannot start the headless display\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    report();
    game::ResetTextureState();
    plat::ShutdownPlatform();
    std::error_code ec;
    fs::remove_all(folder, ec);
    return 0;
}

// The whole program: a temporary program folder with the kit's data and an empty map folder,
// the headless display and the benchmarks. 1 when the folder or the display cannot be made.
inline int RunInKitFolder(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::string folder = (fs::temp_directory_path() / "gamebench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) return 1;
    fs::create_directory_symlink(fs::path(GAME_KIT_FOLDER) / "data", fs::path(folder) / "data");
    fs::create_directories(fs::path(folder) / "QLT" / "MAP" / "dat-1");
    return RunHeadlessIn(folder, argc, argv, [] {});
}

}  // namespace screenbench
