// The whole game as a player meets it: the built program started headless, driven only by key
// presses from the route in tests/whole_game/route.txt, checked at each checkpoint, and its log
// compared line by line with tests/whole_game/expected_log.txt (GAME_UPDATE_GOLDEN=1 rewrites it
// after a deliberate change).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "field/screens.h"
#include "persist/game_start.h"
#include "persist/save_slots.h"
#include "save_slot_setup.h"
#include "script/event_script.h"
#include "shell/main_loop.h"
#include "support/game_loop.h"
#include "whole_game/route.h"
#include "whole_game/route_driver.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string kFolder = std::string(GAME_SOURCE_FOLDER) + "/tests/whole_game/";

class WholeGame : public testsupport::GameLoopFixture {
protected:
    // Plays the route; false with the driver's failure report.
    ::testing::AssertionResult Play(const wholegame::Route& route, std::vector<wholegame::LogLine>& log,
                                    bool mash = false) {
        if (!StartGame()) return ::testing::AssertionFailure() << "the program did not start";
        wholegame::Program program;
        program.pass = [] { return game::RendPass(); };
        program.restart = [this] {
            EndAndResetGame();
            return StartGame();
        };
        wholegame::DriverOptions options;
        options.failurePicture = ::testing::TempDir() + (mash ? "whole_game_mash_failure.png" : "whole_game_failure.png");
        options.mash = mash;
        // WHOLE_GAME_TRACE=<n>: the leader's state every n frames, for following a long leg.
        if (const char* trace = std::getenv("WHOLE_GAME_TRACE")) options.traceEvery = std::atoi(trace);
        wholegame::RouteDriver driver(program, options);
        const auto start = std::chrono::steady_clock::now();
        const bool ok = driver.Run(route);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        log = driver.log();
        for (const auto& line : log) std::cout << line.Text() << "\n";
        // The run's own time, for the record (no test depends on it).
        std::cout << "whole run: " << driver.frames() << " frames in " << seconds << " s ("
                  << (seconds > 0 ? static_cast<double>(driver.frames()) / seconds : 0.0) << " frames/s)\n";
        if (!ok) return ::testing::AssertionFailure() << driver.failure();
        return ::testing::AssertionSuccess();
    }
};

TEST_F(WholeGame, TheRouteReachesItsLastCheckpointAndLogsWhatIsStored) {
    wholegame::Route route;
    std::string error;
    // WHOLE_GAME_ROUTE=<file>: plays another route instead (for trying a new leg).
    const char* other = std::getenv("WHOLE_GAME_ROUTE");
    ASSERT_TRUE(wholegame::ParseRoute(ReadFile(other != nullptr ? other : kFolder + "route.txt"), route, error)) << error;
    std::vector<wholegame::LogLine> log;
    ASSERT_TRUE(Play(route, log));

    std::string actual;
    for (const auto& line : log) actual += line.Text() + "\n";
    const char* update = std::getenv("GAME_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        std::ofstream(kFolder + "expected_log.txt") << actual;
        return;
    }
    std::istringstream want(ReadFile(kFolder + "expected_log.txt")), have(actual);
    std::string w, h;
    for (int n = 1;; ++n) {
        const bool moreWant = static_cast<bool>(std::getline(want, w));
        const bool moreHave = static_cast<bool>(std::getline(have, h));
        if (!moreWant && !moreHave) break;
        ASSERT_EQ(moreWant ? w : "(no line)", moreHave ? h : "(no line)") << "log line " << n;
    }
}

// The same route with keys mashed where its mash steps stand (the opening's and the first
// fight's events): the game neither ends nor hangs, and every check of the route still holds.
TEST_F(WholeGame, MashedKeysAtTheEventsNeitherBreakTheChainsNorStopTheRun) {
    wholegame::Route route;
    std::string error;
    ASSERT_TRUE(wholegame::ParseRoute(ReadFile(kFolder + "route.txt"), route, error)) << error;
    std::vector<wholegame::LogLine> log;
    ASSERT_TRUE(Play(route, log, true));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().checkpoint, route.checkpoints.back().number);
}

// The final battle and the ending as a player plays them from a save in the dark hall's last room
// but one: the route a window replay of the ending uses (tools/routes/final_battle.txt) loads the
// save from the title, sets the easiest difficulty and instant item use, walks into the last room,
// beats both bosses by the driver's keys (healing from the menu), lets the ending's scenes play by
// themselves and the staff roll run its pages, and finds the field again on the camp.
TEST_F(WholeGame, TheFinalBattleFromASaveInTheDarkHallPlaysOnThroughTheEndingToTheCamp) {
    const std::string text = ReadFile(std::string(GAME_SOURCE_FOLDER) + "/tools/routes/final_battle.txt");
    wholegame::Route route;
    std::string error;
    ASSERT_TRUE(wholegame::ParseRoute(text, route, error)) << error;

    // The save the route's header asks for, written with the game's own save writer.
    const std::string command = "saveslot <game folder> 1 ";
    const size_t at = text.find(command);
    ASSERT_NE(at, std::string::npos) << "the route names no save";
    std::istringstream words(text.substr(at + command.size(), text.find('\n', at) - at - command.size()));
    std::string area;
    int x = 0, y = 0;
    ASSERT_TRUE(static_cast<bool>(words >> area >> x >> y));
    std::vector<std::string> settings;
    for (std::string word; words >> word;) settings.push_back(word);
    ASSERT_TRUE(StartGame());
    savetool::PlaceNewGame(area, x, y, settings);
    game::SaveSlot = 1;
    game::SaveToSlot(1);
    game::WriteLastSlot();
    EndAndResetGame();

    std::vector<wholegame::LogLine> log;
    ASSERT_TRUE(Play(route, log));
    ASSERT_EQ(log.back().checkpoint, 5);
    EXPECT_EQ(game::AreaName, "キャンプ");
    EXPECT_EQ(game::GameState, game::kStateField);
    EXPECT_EQ(game::EventRunning, 0);
    EXPECT_EQ(game::StoryFlags[52], 2);
    EXPECT_EQ(game::StoryFlags[80], 1);
}

}  // namespace
