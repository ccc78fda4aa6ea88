// The whole-game route (tests/whole_game/route.txt) played headless from the title, as the test
// program plays it but without drawing any frame: prints the frames the route takes, the frames
// per second of the game without drawing, and the whole run's time. The test program draws one
// frame in a hundred on top of this.
#include <stdlib.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/display.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "shell/main_loop.h"
#include "shell/reset.h"
#include "whole_game/route.h"
#include "whole_game/route_driver.h"
#include "program_folder.h"

namespace {

namespace fs = std::filesystem;

void BM_WholeGameRoute(benchmark::State& state) {
    std::ifstream in(std::string(GAME_SOURCE_FOLDER) + "/tests/whole_game/route.txt");
    std::stringstream text;
    text << in.rdbuf();
    wholegame::Route route;
    std::string error;
    if (!wholegame::ParseRoute(text.str(), route, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string folder = benchsupport::MakeProgramFolder("gamebench");
        plat::SetProgramFolder(folder);
        if (folder.empty() || !plat::InitPlatform(plat::Backend::Headless) || !plat::CreateDisplay()) {
            state.SkipWithError("cannot start the headless platform");
            return;
        }
        plat::InitAudio();
        game::ResetAllGameState();
        state.ResumeTiming();
        if (!wholegame::StartRouteGame()) {
            state.SkipWithError("the game did not start");
            return;
        }
        wholegame::Program program = wholegame::RouteGameProgram();
        wholegame::DriverOptions options;
        options.drawEvery = INT_MAX;   // no frame drawn
        bool ok = false;
        {
            wholegame::RouteDriver driver(program, options);
            ok = driver.Run(route);
            frames += driver.frames();
            if (!ok) std::fprintf(stderr, "%s\n", driver.failure().c_str());
        }
        wholegame::EndRouteGame();
        state.PauseTiming();
        plat::ShutdownPlatform();
        game::ResetAllGameState();
        std::error_code ec;
        fs::remove_all(folder, ec);
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError("the route stopped");
            return;
        }
    }
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeGameRoute)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
