// The whole game as a player meets it: the built program started headless, driven only by key
// presses, checked at each checkpoint. The road from the title to the staff roll is a chain of
// legs, each a route: the first (tests/whole_game/route.txt) plays from the title to the mine's
// second floor; each later leg (tools/routes/) starts from a save slot that the game's own save
// writer makes from where the leg before ended as the stored log records it (its story flags and
// money, the leader and companion its end checks, with the level, weapon and herbs the leg's save
// command raises), loaded from the title's load row. Each leg's log lines are compared with its
// lines of tests/whole_game/expected_log.txt (GAME_UPDATE_GOLDEN=1 rewrites them after a
// deliberate change), so the stored log is one story from the prologue to the staff roll. The
// other routes of tools/routes/ are each played alone from the save their head's command writes,
// and every route file there must be played by one of these tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/random.h"
#include "field/screens.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/party_records.h"
#include "platform/files.h"
#include "persist/game_start.h"
#include "persist/save_slots.h"
#include "save_slot_setup.h"
#include "script/event_script.h"
#include "shell/field_state.h"
#include "shell/main_loop.h"
#include "support/game_loop.h"
#include "support/stderr_watch.h"
#include "whole_game/route.h"
#include "whole_game/route_driver.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string kSource = std::string(GAME_SOURCE_FOLDER) + "/";
const std::string kFolder = kSource + "tests/whole_game/";

// One leg of the road: its short name (in the log and in failures) and its route file.
struct Leg {
    std::string name;
    std::string file;
};

const std::vector<Leg> kLegs = {
    {"mine", "tests/whole_game/route.txt"},
    {"first-visit", "tools/routes/first_visit.txt"},
    {"hall-report", "tools/routes/hall_report.txt"},
    {"second-visit", "tools/routes/second_visit.txt"},
    {"final-battle", "tools/routes/final_battle.txt"},
};

// The routes of tools/routes/ that are no leg of the road, each played alone from the save the
// saveslot command in its head writes (see WholeGameRoute below).
const std::vector<std::string> kRoutesAlone = {
    "tools/routes/hall_drops.txt",
};

// A route file's short name: its file name without the folder and ".txt".
std::string RouteName(const std::string& file) { return std::filesystem::path(file).stem().string(); }

// The save command a leg's route file names in its header: the area, the screen and the settings.
struct SaveCommand {
    std::string area;
    int x = 0, y = 0;
    std::vector<std::string> settings;
};

::testing::AssertionResult ReadSaveCommand(const std::string& text, SaveCommand& command) {
    const std::string words = "saveslot <game folder> 1 ";
    const size_t at = text.find(words);
    if (at == std::string::npos) return ::testing::AssertionFailure() << "the route names no save";
    std::istringstream in(text.substr(at + words.size(), text.find('\n', at) - at - words.size()));
    if (!(in >> command.area >> command.x >> command.y)) return ::testing::AssertionFailure() << "the route's save command names no area and screen";
    for (std::string word; in >> word;) command.settings.push_back(word);
    return ::testing::AssertionSuccess();
}

class WholeGame : public testsupport::GameLoopFixture {
protected:
    WholeGame() = default;
    explicit WholeGame(testsupport::FixtureOptions options) : GameLoopFixture(options) {}

    // Plays a route; false with the driver's failure report. `onCheckpoint` is called as each
    // checkpoint is reached, `afterPass` after each pass of the main loop.
    ::testing::AssertionResult Play(const wholegame::Route& route, const std::string& leg,
                                    std::vector<wholegame::LogLine>& log, bool mash = false,
                                    std::function<void(int)> onCheckpoint = nullptr,
                                    std::function<void(int64_t)> afterPass = nullptr) {
        if (!StartGame()) return ::testing::AssertionFailure() << "leg " << leg << ": the program did not start";
        wholegame::Program program;
        program.pass = [] { return game::RendPass(); };
        program.restart = [this] {
            EndAndResetGame();
            return StartGame();
        };
        wholegame::DriverOptions options;
        options.failurePicture = failurePicture_ = ::testing::TempDir() + "whole_game_" + leg + (mash ? "_mash" : "") + "_failure.png";
        options.mash = mash;
        options.leg = leg;
        options.onCheckpoint = std::move(onCheckpoint);
        options.afterPass = std::move(afterPass);
        // WHOLE_GAME_TRACE=<n>: the leader's state every n frames, for following a long leg.
        if (const char* trace = std::getenv("WHOLE_GAME_TRACE")) options.traceEvery = std::atoi(trace);
        wholegame::RouteDriver driver(program, options);
        const auto start = std::chrono::steady_clock::now();
        const bool ok = driver.Run(route);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        log = driver.log();
        for (const auto& line : log) std::cout << leg << " " << line.Text() << "\n";
        // The leg's own time, for the record (no test depends on it).
        std::cout << "leg " << leg << (mash ? " (keys mashed)" : "") << ": " << driver.frames() << " frames in " << seconds
                  << " s (" << (seconds > 0 ? static_cast<double>(driver.frames()) / seconds : 0.0) << " frames/s)\n";
        if (!ok) return ::testing::AssertionFailure() << driver.failure();
        return ::testing::AssertionSuccess();
    }

    // Ends the game the leg before left running and writes slot 1 with the game's own save
    // writer: the leg's save command carried on from where the leg before ended.
    ::testing::AssertionResult WriteLegSave(const Leg& leg, const std::string& text, const savetool::StoryPoint& point) {
        SaveCommand command;
        if (auto read = ReadSaveCommand(text, command); !read) return read << " (leg " << leg.name << ")";
        try {
            const std::vector<std::string> settings = savetool::ContinuedSettings(point, command.settings);
            EndAndResetGame();
            if (!StartGame()) return ::testing::AssertionFailure() << "leg " << leg.name << ": the program did not start to write its save";
            savetool::PlaceNewGame(command.area, command.x, command.y, settings);
            game::SaveSlot = 1;
            game::SaveToSlot(1);
            game::WriteLastSlot();
            EndAndResetGame();
        } catch (const std::exception& e) {
            return ::testing::AssertionFailure() << "leg " << leg.name << ": its save: " << e.what();
        }
        return ::testing::AssertionSuccess();
    }

    // Writes slot 1 as `saveslot <game folder> 1 <area> <x> <y> <settings>` writes it: the game
    // started in the test's folder, the set-up's draws from saveslot's seed, the game's own save
    // writer, and the slot made the one used last.
    ::testing::AssertionResult WriteSlotOne(const SaveCommand& command) {
        try {
            EndAndResetGame();
            if (!StartGame()) return ::testing::AssertionFailure() << "the program did not start to write the save";
            base::SeedRandom(savetool::kSetUpSeed);
            savetool::PlaceNewGame(command.area, command.x, command.y, command.settings);
            game::SaveSlot = 1;
            game::SaveToSlot(1);
            if (!game::WriteLastSlot()) return ::testing::AssertionFailure() << "the save: slot 1 not made the one used last";
            EndAndResetGame();
        } catch (const std::exception& e) {
            return ::testing::AssertionFailure() << "the save: " << e.what();
        }
        return ::testing::AssertionSuccess();
    }

    std::string failurePicture_;
};

// The stored log's lines of one leg (without the leg's name in front).
std::vector<std::string> StoredLines(const std::string& stored, const std::string& leg) {
    std::vector<std::string> lines;
    std::istringstream in(stored);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(leg + " ", 0) == 0) lines.push_back(line.substr(leg.size() + 1));
    }
    return lines;
}

// A stored log line read back: "checkpoint <n> frame <f> area <a> screen <x>,<y> flags
// <11 values> level <l> money <m>".
bool ParseLogLine(const std::string& text, wholegame::LogLine& line) {
    std::istringstream in(text);
    std::string w[7], screen, flags;
    if (!(in >> w[0] >> line.checkpoint >> w[1] >> line.frame >> w[2] >> line.area >> w[3] >> screen >> w[4] >> flags >>
          w[5] >> line.level >> w[6] >> line.money)) {
        return false;
    }
    if (std::sscanf(screen.c_str(), "%d,%d", &line.screenX, &line.screenY) != 2) return false;
    std::istringstream values(flags);
    std::string value;
    for (size_t i = 0; i < line.flags.size(); ++i) {
        if (!std::getline(values, value, ',')) return false;
        line.flags[i] = std::atoi(value.c_str());
    }
    return line.Text() == text;
}

// Each leg as a test of its own (so the legs run side by side): the first from the title, each
// later one from the save written where the stored log says the leg before ended. Each leg's lines
// are compared with its lines of the stored log; GAME_UPDATE_GOLDEN=1 rewrites them (run the legs
// in order then, as the filter WholeGame/Leg.* does in one program: each leg's save comes from the
// lines the leg before has just stored).
class WholeGameLeg : public WholeGame, public ::testing::WithParamInterface<int> {
protected:
    // Writes the leg's save from the stored end of the leg before; nothing for the first leg.
    ::testing::AssertionResult SaveFromStoredLog(const Leg& leg, const std::string& text) {
        const size_t n = static_cast<size_t>(GetParam());
        if (n == 0) return ::testing::AssertionSuccess();
        const std::vector<std::string> before = StoredLines(ReadFile(kFolder + "expected_log.txt"), kLegs[n - 1].name);
        wholegame::LogLine last;
        if (before.empty() || !ParseLogLine(before.back(), last)) {
            return ::testing::AssertionFailure() << "leg " << leg.name << ": the stored log holds no end of the leg "
                                                 << kLegs[n - 1].name << " to write its save from";
        }
        SaveCommand command;
        if (auto read = ReadSaveCommand(text, command); !read) return read;
        savetool::StoryPoint point;
        static constexpr std::array<int, 11> kFlags = {1, 2, 3, 4, 5, 6, 7, 8, 9, 52, 80};
        for (size_t i = 0; i < kFlags.size(); ++i) point.flags.push_back({kFlags[i], last.flags[i]});
        point.money = last.money;
        point.level = last.level;
        // The leader and the companion the leg before checks at its end (expect leader= companion=).
        for (const std::string& setting : command.settings) {
            std::sscanf(setting.c_str(), "leader=%d", &point.leader);
            std::sscanf(setting.c_str(), "companion=%d", &point.companion);
        }
        if (last.area != command.area || last.screenX != command.x || last.screenY != command.y) {
            // The final battle's save stands on the last room but one, not on the camp where the
            // second visit ends: the walk back through the hall's boss rooms is left out.
            if (leg.name != "final-battle") {
                return ::testing::AssertionFailure() << "leg " << leg.name << ": its save stands at " << command.area << " ("
                                                     << command.x << "," << command.y << ") but the leg before ended at "
                                                     << last.area << " (" << last.screenX << "," << last.screenY << ")";
            }
        }
        if (!StartGame()) return ::testing::AssertionFailure() << "the program did not start";
        return WriteLegSave(leg, text, point);
    }
};

TEST_P(WholeGameLeg, PlaysFromTheEndOfTheLegBeforeAndLogsWhatIsStored) {
    const Leg& leg = kLegs[static_cast<size_t>(GetParam())];
    const std::string text = ReadFile(kSource + leg.file);
    wholegame::Route route;
    std::string error;
    ASSERT_TRUE(wholegame::ParseRoute(text, route, error)) << leg.file << ": " << error;
    ASSERT_TRUE(SaveFromStoredLog(leg, text));
    std::vector<wholegame::LogLine> log;
    ASSERT_TRUE(Play(route, leg.name, log));
    if (leg.name == "final-battle") {
        // The ending leaves the party back on the camp, the ending seen once.
        EXPECT_EQ(game::AreaName, "キャンプ");
        EXPECT_EQ(game::GameState, game::kStateField);
        EXPECT_EQ(game::EventRunning, 0);
        EXPECT_EQ(game::StoryFlags[52], 2);
        EXPECT_EQ(game::StoryFlags[80], 1);
    }

    std::vector<std::string> have;
    for (const auto& line : log) have.push_back(line.Text());
    const std::string stored = ReadFile(kFolder + "expected_log.txt");
    const char* update = std::getenv("GAME_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        // This leg's lines replace its old ones; the legs stay in their order.
        std::string out;
        for (const Leg& other : kLegs) {
            const std::vector<std::string> lines = &other == &leg ? have : StoredLines(stored, other.name);
            for (const auto& line : lines) out += other.name + " " + line + "\n";
        }
        std::ofstream(kFolder + "expected_log.txt") << out;
        return;
    }
    const std::vector<std::string> want = StoredLines(stored, leg.name);
    for (size_t n = 0; n < std::max(want.size(), have.size()); ++n) {
        ASSERT_EQ(n < want.size() ? want[n] : "(no line)", n < have.size() ? have[n] : "(no line)")
            << "leg " << leg.name << ", its log line " << n + 1;
    }
}

// The same leg with keys mashed where its route's mash steps stand (the opening's and the first
// fight's events, the dark hall's scenes, the hall report): the game neither ends nor hangs, no
// technique is asked for without a name, and every check of the leg still holds.
TEST_P(WholeGameLeg, MashedKeysAtTheEventsNeitherBreakTheChainsNorStopTheLeg) {
    const Leg& leg = kLegs[static_cast<size_t>(GetParam())];
    const std::string text = ReadFile(kSource + leg.file);
    wholegame::Route route;
    std::string error;
    ASSERT_TRUE(wholegame::ParseRoute(text, route, error)) << leg.file << ": " << error;
    ASSERT_TRUE(SaveFromStoredLog(leg, text));
    std::vector<wholegame::LogLine> log;
    testsupport::StderrWatch errors;
    ASSERT_TRUE(Play(route, leg.name, log, true));
    EXPECT_TRUE(testsupport::NoEmptyTechniqueName(errors.Take()));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().checkpoint, route.checkpoints.back().number);
}

INSTANTIATE_TEST_SUITE_P(Leg, WholeGameLeg, ::testing::Range(0, static_cast<int>(kLegs.size())),
                         [](const ::testing::TestParamInfo<int>& param) {
                             std::string name = kLegs[static_cast<size_t>(param.param)].name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return std::to_string(param.param + 1) + "_" + name;
                         });

// A leg that goes wrong fails with a report a person can act on: the leg, the checkpoint, the
// route's line, the script line, the area and the screen, and one drawn frame saved. Two ways: the
// first visit's save damaged before the title loads it, and its first walk given too few frames.
TEST_F(WholeGame, ALegThatGoesWrongNamesTheLegTheCheckpointAndWhereThePartyStood) {
    const Leg& leg = kLegs[1];
    const std::string text = ReadFile(kSource + leg.file);
    savetool::StoryPoint point;
    point.flags = {{1, 1}, {2, 2}, {4, 1}};
    point.leader = 2;
    point.companion = 1;
    point.level = 6;
    struct Case {
        const char* what;
        bool damageSave;
        std::string route;
        const char* checkpoint;
        const char* where;
    };
    const Case cases[] = {
        {"the save does not load", true, text, "at checkpoint 10 ", "area "},
        {"a checkpoint over its budget", false,
         text.substr(0, text.find("checkpoint 12")) + "checkpoint 12 a walk too short\nbudget 150\nwalk fight\ngo 9,7\n",
         "at checkpoint 12 ", "area 坑道2 screen (1,1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wholegame::Route route;
        std::string error;
        ASSERT_TRUE(wholegame::ParseRoute(c.route, route, error)) << error;
        ASSERT_TRUE(StartGame());
        ASSERT_TRUE(WriteLegSave(leg, text, point));
        if (c.damageSave) {
            // The slot's data file cut to a few bytes: the title's load refuses it.
            const std::optional<std::string> file = plat::ResolveGamePath(game::SlotFolderPath(1) + "\\data.qlm");
            ASSERT_TRUE(file.has_value());
            std::ofstream(*file, std::ios::binary | std::ios::trunc) << "QLM";
        }
        std::filesystem::remove(::testing::TempDir() + "whole_game_" + leg.name + "_failure.png");
        std::vector<wholegame::LogLine> log;
        const ::testing::AssertionResult played = Play(route, leg.name, log);
        ASSERT_FALSE(played);
        const std::string report = played.message();
        EXPECT_EQ(report.rfind("leg " + leg.name + ": ", 0), 0u) << report;
        EXPECT_NE(report.find(c.checkpoint), std::string::npos) << report;
        EXPECT_NE(report.find("route line "), std::string::npos) << report;
        EXPECT_NE(report.find(c.where), std::string::npos) << report;
        EXPECT_NE(report.find(" screen ("), std::string::npos) << report;
        EXPECT_NE(report.find("script line "), std::string::npos) << report;
        EXPECT_NE(report.find("last drawn frame: " + failurePicture_), std::string::npos) << report;
        EXPECT_GT(std::filesystem::file_size(failurePicture_), 0u);
        EndAndResetGame();
    }
}

// A boss room crosses no edge while its monster stands, so the strip of floor by its open top
// edge is ground like any other: a monster that keeps to it is walked up to and fought there. The
// dark hall's boss room (5,3) with one デュラハン kept at depth 39 (where one stood for a whole
// played route, striking down at the leader), and the leader below it at 67.75, inside the margin
// a fight keeps from an edge it could cross: the fight ends with the monster fallen, the party
// still in the room.
TEST_F(WholeGame, AMonsterByTheTopEdgeOfAShutBossRoomIsWalkedUpToAndFought) {
    const std::string text =
        "checkpoint 1 the save loaded in the boss room\n"
        "budget 3000\n"
        "screen-mode window\n"
        "title load\n"
        "wait frames 40\n"
        "expect state=11\n"
        "tap ENTER\n"
        "wait until state=1\n"
        "wait frames 40\n"
        "expect area=闇の間 screen=5,3 event=0\n"
        "checkpoint 2 the monster by the top edge fought\n"
        "budget 4000\n"
        "walk fight\n"
        "fight\n";
    wholegame::Route route;
    std::string error;
    ASSERT_TRUE(wholegame::ParseRoute(text, route, error)) << error;
    SaveCommand command{"闇の間", 5, 3, {"leader=2", "companion=1", "level=99", "weapon=2.26", "15.1=99", "15.2=99"}};
    ASSERT_TRUE(WriteSlotOne(command));
    constexpr int kDullahanKind = 14;
    constexpr float kStripDepth = 39;
    bool staged = false;
    auto stage = [&staged](int checkpoint) {
        if (checkpoint != 1) return;
        ASSERT_EQ(game::CurrentScreen().bossFight, 1);
        // The room's monsters give way to one デュラハン, and no more come.
        for (int k = game::kFirstMonsterSlot; k <= game::kLastMonsterSlot; ++k) game::Actors[static_cast<size_t>(k)].state = 0;
        game::CurrentScreen().monstersLeft = 1;
        game::MonsterSpawn(5, kDullahanKind);
        ASSERT_GT(game::Actors[5].state, 0);
        ASSERT_EQ(game::Actors[5].name, "デュラハン");
        ASSERT_EQ(game::CurrentScreen().monstersLeft, 0);
        game::ActorX[5] = 440;
        game::ActorY[5] = kStripDepth;
        game::ActorX[1] = 313;
        game::ActorY[1] = 67.75f;
        staged = true;
    };
    // While it stands, the monster keeps to the strip whatever its own steps would do.
    auto keepToTheStrip = [&staged](int64_t) {
        if (staged && game::Actors[5].state > 0 && game::Actors[5].hp > 0) game::ActorY[5] = kStripDepth;
    };
    std::vector<wholegame::LogLine> log;
    ASSERT_TRUE(Play(route, "boss_room_top_edge", log, false, stage, keepToTheStrip));
    ASSERT_TRUE(staged);
    EXPECT_FALSE(game::Actors[5].state > 0 && game::Actors[5].hp > 0) << "the デュラハン still stands";
    EXPECT_EQ(game::EnemiesPresent, 0);
    EXPECT_EQ(game::AreaName, "闇の間");
    EXPECT_EQ(game::CurrentScreenX, 5) << "the fight took the party off the room";
    EXPECT_EQ(game::CurrentScreenY, 3) << "the fight took the party off the room";
}

// The second visit with the manta's third technique file emptied, as a player's damaged copy may
// hold it: the file only changes how often the generator is drawn, so the fights fall out
// otherwise (in the dark hall's boss room (5,3) a デュラハン keeps to the strip by the top edge),
// and the route still plays from the save its head writes to its last checkpoint.
class WholeGameDamagedData : public WholeGame {
protected:
    WholeGameDamagedData() : WholeGame(testsupport::FixtureOptions{.copyData = true}) {}
};

TEST_F(WholeGameDamagedData, SecondVisitPlaysToItsLastCheckpointWithAMantaTechniqueFileEmptied) {
    const std::string file = "tools/routes/second_visit.txt";
    const std::string text = ReadFile(kSource + file);
    wholegame::Route route;
    std::string error;
    ASSERT_TRUE(wholegame::ParseRoute(text, route, error)) << file << ": " << error;
    SaveCommand command;
    ASSERT_TRUE(ReadSaveCommand(text, command)) << file;
    // The data folder is the test's own copy; the file's name is matched whatever its letter case.
    std::string emptied;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(programFolder() + "/data")) {
        std::string name = entry.path().filename().string();
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (entry.is_regular_file() && name == "zmanwaz3.qln") emptied = entry.path().string();
    }
    ASSERT_FALSE(emptied.empty()) << "the kit holds no zmanwaz3.qln";
    ASSERT_GT(std::filesystem::file_size(emptied), 0u);
    std::filesystem::resize_file(emptied, 0);
    ASSERT_TRUE(WriteSlotOne(command)) << file;
    std::vector<wholegame::LogLine> log;
    ASSERT_TRUE(Play(route, "second_visit_damaged", log)) << file;
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().checkpoint, route.checkpoints.back().number);
}

// Each route of tools/routes/ that is no leg of the road, played alone to its last checkpoint from
// the save its head's saveslot command writes (as a person replays it with saveslot and
// route_replay): a route the game has left behind, a check that no longer holds or a walk that no
// longer gets there, fails here by its name.
class WholeGameRoute : public WholeGame, public ::testing::WithParamInterface<int> {};

TEST_P(WholeGameRoute, PlaysFromTheSaveItsHeadWritesToItsLastCheckpoint) {
    const std::string& file = kRoutesAlone[static_cast<size_t>(GetParam())];
    const std::string text = ReadFile(kSource + file);
    ASSERT_FALSE(text.empty()) << file << " cannot be read";
    wholegame::Route route;
    std::string error;
    ASSERT_TRUE(wholegame::ParseRoute(text, route, error)) << file << ": " << error;
    ASSERT_FALSE(route.checkpoints.empty()) << file << " holds no checkpoint";
    SaveCommand command;
    ASSERT_TRUE(ReadSaveCommand(text, command)) << file;
    ASSERT_TRUE(WriteSlotOne(command)) << file;
    std::vector<wholegame::LogLine> log;
    ASSERT_TRUE(Play(route, RouteName(file), log)) << file;
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().checkpoint, route.checkpoints.back().number);
}

INSTANTIATE_TEST_SUITE_P(Route, WholeGameRoute, ::testing::Range(0, static_cast<int>(kRoutesAlone.size())),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return RouteName(kRoutesAlone[static_cast<size_t>(param.param)]);
                         });

// Every route file in tools/routes/ is played by a test, as a leg of the road or alone, and every
// route those tests name is there: a route added without a test, or a test left naming a route
// that is gone, fails naming the file.
TEST(WholeGameRoutes, EveryRouteFileIsPlayedByATest) {
    const std::string folder = "tools/routes/";
    std::set<std::string> played;
    for (const Leg& leg : kLegs) {
        if (leg.file.rfind(folder, 0) == 0) played.insert(leg.file);
    }
    for (const std::string& file : kRoutesAlone) {
        EXPECT_TRUE(played.insert(file).second) << file << " is played both as a leg and alone";
    }
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(kSource + folder)) {
        if (entry.path().extension() == ".txt") found.insert(folder + entry.path().filename().string());
    }
    ASSERT_FALSE(found.empty()) << "no route file in " << kSource + folder;
    for (const std::string& file : found) {
        EXPECT_EQ(played.count(file), 1u) << file << " is played by no test: name it in kLegs (a leg of the road) or "
                                          << "kRoutesAlone (played alone) in tests/whole_game/whole_game_test.cpp";
    }
    for (const std::string& file : played) {
        EXPECT_EQ(found.count(file), 1u) << file << " is named by a test but is not in " << folder;
    }
}

// WHOLE_GAME_ROUTE=<file>: plays one route alone in a fresh folder (for trying a new leg; write
// its save with WHOLE_GAME_SAVE="<area> <x> <y> <settings...>" first). Skipped without it.
TEST_F(WholeGame, OneRouteAloneForTryingALeg) {
    const char* file = std::getenv("WHOLE_GAME_ROUTE");
    if (file == nullptr) GTEST_SKIP() << "WHOLE_GAME_ROUTE names no route";
    wholegame::Route route;
    std::string error;
    ASSERT_TRUE(wholegame::ParseRoute(ReadFile(file), route, error)) << error;
    if (const char* save = std::getenv("WHOLE_GAME_SAVE")) {
        SaveCommand command;
        std::istringstream in(save);
        ASSERT_TRUE(static_cast<bool>(in >> command.area >> command.x >> command.y));
        for (std::string word; in >> word;) command.settings.push_back(word);
        ASSERT_TRUE(WriteSlotOne(command));
    }
    std::vector<wholegame::LogLine> log;
    ASSERT_TRUE(Play(route, "alone", log));
}

}  // namespace
