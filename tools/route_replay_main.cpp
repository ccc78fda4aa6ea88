// route_replay: plays a route of the whole-game driver (tests/whole_game/route.txt, the later legs
// and other routes in tools/routes/) in a real window at the game's own pace, with the same driver
// and the same seed as the headless run, so a person can watch what the test program checks. It
// keys the game through the scripted input only and draws every frame.
//
//   route_replay [--headless] <game folder> <route file> [<picture folder>]
//
// --headless plays the same route without a window on the virtual clock, as fast as it runs (one
// frame in 100 drawn), to find out beforehand what a window replay will show and at which frames.
//
// The game folder is a built game's folder (data\, fonts\, QLT\); the game must not run there.
// With a picture folder the back buffer is saved there as cp<N>.png when checkpoint N is reached
// and every 600 frames as f<frame>.png while an event or the staff roll plays; ROUTE_REPLAY_FRAMES=
// <from>-<to>[,<from>-<to>...] also saves every frame of those ranges as f<frame>.png (drawn
// frames only: in a window every frame, headless one in 100). With a picture folder it also names
// on stderr each frame where a level-up banner starts to rise. Ends with 0 when
// the route reaches its last checkpoint, 1 (and the driver's report on stderr) otherwise, 2 for a
// bad call (an empty game folder among them: the current folder is never taken for it). The
// folder's config.ine is left as the run found it: the options a route sets are for that run.
// A config.ine under whose name nothing stood is removed again. One that stands there but cannot
// be read (the system fails the read; no plain file, or a file larger than any configuration,
// stands under its name) stops the call with status 2 before anything runs, said on stderr:
// nothing in the folder is changed.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <stdexcept>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "field/level_up.h"
#include "kept_config.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "shell/main_loop.h"
#include "shell/reset.h"
#include "whole_game/route.h"
#include "whole_game/route_driver.h"

int main(int argc, char** argv) {
    const bool headless = argc > 1 && std::string(argv[1]) == "--headless";
    if (headless) {
        --argc;
        ++argv;
    }
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: route_replay [--headless] <game folder> <route file> [<picture folder>]\n");
        return 2;
    }
    plat::SetProgramFolder(argv[1]);
    // The folder is always named: the current folder is never taken for the game's.
    if (plat::ProgramFolder().empty()) {
        std::fprintf(stderr, "route_replay: %s: name the game folder (the current folder is never taken for it)\n",
                     plat::ProgramFolderFault().c_str());
        return 2;
    }
    const auto text = plat::ReadFileByRealPath(argv[2], wholegame::kLargestRouteFile);
    if (!text) {
        std::fprintf(stderr, "route_replay: cannot read %s: %s\n", argv[2], plat::LastFileFault().c_str());
        return 2;
    }
    wholegame::Route route;
    std::string error;
    if (!wholegame::ParseRoute(std::string(text->begin(), text->end()), route, error)) {
        std::fprintf(stderr, "route_replay: %s\n", error.c_str());
        return 2;
    }
    const std::string pictures = argc == 4 ? argv[3] : "";

    // ROUTE_REPLAY_FRAMES: frame ranges saved whole, to look at a moment found by a headless run.
    std::vector<std::pair<int64_t, int64_t>> ranges;
    if (const char* list = std::getenv("ROUTE_REPLAY_FRAMES")) {
        std::stringstream words(list);
        std::string range;
        while (std::getline(words, range, ',')) {
            long long from = 0, to = 0;
            if (std::sscanf(range.c_str(), "%lld-%lld", &from, &to) == 2 && from <= to) {
                ranges.emplace_back(from, to);
            } else {
                std::fprintf(stderr, "route_replay: ROUTE_REPLAY_FRAMES: '%s' is not <from>-<to>\n", range.c_str());
                return 2;
            }
        }
    }
    // The player's configuration as it was: a route sets the options it needs, and the folder's
    // config.ine is put back afterwards (or removed again when there was none).
    const toolconfig::ConfigFound config = toolconfig::FindConfig();
    if (toolconfig::RefusedForConfig(config, "route_replay")) return 2;
    if (!plat::InitPlatform(headless ? plat::Backend::Headless : plat::Backend::Sdl)) return 1;
    game::ResetAllGameState();
    int code = 1;
    try {
        if (!wholegame::StartRouteGame()) throw std::runtime_error("the game did not start");
        wholegame::Program program = wholegame::RouteGameProgram();
        wholegame::DriverOptions options;
        options.drawEvery = headless ? 100 : 1;
        options.defaultBudget = 400000;
        // WHOLE_GAME_TRACE=<n>: the leader's state every n frames, each item used and each thing that
        // comes to lie in the field or goes, on stderr.
        if (const char* trace = std::getenv("WHOLE_GAME_TRACE")) options.traceEvery = std::atoi(trace);
        if (!pictures.empty()) {
            options.failurePicture = pictures + "/failure.png";
            options.afterPass = [&pictures, &ranges, drawEvery = options.drawEvery, banner = 0](int64_t frame) mutable {
                // The frames where a level-up banner starts to rise, to save them from a window run.
                if (game::LevelUpState == 1 && banner != 1)
                    std::fprintf(stderr, "route_replay: frame %lld: the level-up banner rises\n", static_cast<long long>(frame));
                banner = game::LevelUpState;
                // The driver draws the pass before frame counts a multiple of drawEvery.
                const bool drawn = frame % drawEvery == 0;
                for (const auto& [from, to] : ranges) {
                    if (drawn && frame >= from && frame <= to) {
                        plat::SaveBackBufferPng(pictures + "/f" + std::to_string(frame) + ".png");
                        return;
                    }
                }
                if (frame % 600 == 0 && (game::EventRunning == 1 || game::GameState == game::kStateStaffRoll)) {
                    plat::SaveBackBufferPng(pictures + "/f" + std::to_string(frame) + ".png");
                }
            };
            options.onCheckpoint = [&pictures](int checkpoint) {
                plat::SaveBackBufferPng(pictures + "/cp" + std::to_string(checkpoint) + ".png");
            };
        }
        wholegame::RouteDriver driver(program, options);
        const bool ok = driver.Run(route);
        for (const auto& line : driver.log()) std::printf("%s\n", line.Text().c_str());
        if (!ok) std::fprintf(stderr, "route_replay: %s\n", driver.failure().c_str());
        code = ok ? 0 : 1;
        wholegame::EndRouteGame();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "route_replay: %s\n", e.what());
    }
    plat::ShutdownPlatform();
    if (!toolconfig::PutBackConfig(config, "route_replay")) code = 1;
    return code;
}
