// The save-slot tool's set-up: a game put at an area and screen, and the places it refuses.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>
#include <tuple>
#include <stdexcept>
#include <vector>
#include <string>

#include "base/random.h"
#include "field/ground.h"
#include "field/map_registry.h"
#include "field/area_screens.h"
#include "field/movement.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "monsters/screen_preparation.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_update.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "persist/game_start.h"
#include "persist/game_state_file.h"
#include "persist/save_slots.h"
#include "platform/file_faults.h"
#include "platform/files.h"
#include "platform/system.h"
#include "script/event_script.h"
#include "kept_config.h"
#include "save_slot_setup.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "support/continue_slot.h"
#include "support/game_fixture.h"
#include "support/game_loop.h"

namespace {

class SaveSlotSetup : public testsupport::GameLoopFixture {};

namespace fs = std::filesystem;

// Every file below a folder, by its path there, with its bytes.
std::map<std::string, std::string> FilesBelow(const std::string& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), root).string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

// Every name below a folder: files, folders and links (links not followed).
std::set<std::string> NamesBelow(const std::string& root) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root)) names.insert(fs::relative(entry.path(), root).string());
    return names;
}

// Runs the built saveslot on a game folder; its exit status, and what it said on stderr (and on
// stdout, when `out` is given).
int RunSaveSlot(const std::string& folder, const std::vector<std::string>& args, std::string& said,
                std::string* out = nullptr) {
    const std::string errors = folder + "-saveslot.err";
    const std::string output = folder + "-saveslot.out";
    std::string command = std::string("'") + SAVESLOT_PATH + "' '" + folder + "'";
    for (const std::string& arg : args) command += " '" + arg + "'";
    command += " >'" + output + "' 2>'" + errors + "'";
    const int status = std::system(command.c_str());
    std::ifstream in(errors);
    said.assign(std::istreambuf_iterator<char>(in), {});
    if (out != nullptr) {
        std::ifstream printed(output);
        out->assign(std::istreambuf_iterator<char>(printed), {});
    }
    fs::remove(errors);
    fs::remove(output);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs a built tool with these arguments in `workingFolder`; its exit status, and what it said on
// stderr.
int RunToolIn(const std::string& workingFolder, const std::string& tool, const std::vector<std::string>& args,
              std::string& said) {
    const std::string errors = workingFolder + "-tool.err";
    std::string command = "cd '" + workingFolder + "' && '" + tool + "'";
    for (const std::string& arg : args) command += " '" + arg + "'";
    command += " >/dev/null 2>'" + errors + "'";
    const int status = std::system(command.c_str());
    std::ifstream in(errors);
    said.assign(std::istreambuf_iterator<char>(in), {});
    fs::remove(errors);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What stands under a name: a file's bytes, or a folder's names (links not followed).
std::string WhatStands(const std::string& path) {
    const fs::file_status status = fs::symlink_status(path);
    if (status.type() == fs::file_type::not_found) return "nothing";
    if (status.type() == fs::file_type::directory) {
        std::string names = "a folder:";
        for (const std::string& name : NamesBelow(path)) names += " " + name;
        return names;
    }
    std::ifstream in(path, std::ios::binary);
    return "a file: " + std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(SaveSlotSetup, AScreenThatIsNotOneOfTheAreasIsRefusedWithAMessage) {
    ASSERT_TRUE(StartGame());
    // The camp's screens: columns 0..3 of row 0 and 0..5 of rows 1..5. The north-east forest's
    // start at column 1 and row 1.
    struct Case { const char* area; int x, y; bool placed; const char* span; } cases[] = {
        {"キャンプ", 0, 0, true, ""},
        {"キャンプ", 5, 5, true, ""},
        {"キャンプ", 2, 3, true, ""},
        {"キャンプ", 5, 0, false, "columns 0..5 of rows 0..5"},
        {"キャンプ", 6, 0, false, "columns 0..5 of rows 0..5"},
        {"キャンプ", 0, 6, false, "columns 0..5 of rows 0..5"},
        {"キャンプ", -1, 2, false, "columns 0..5 of rows 0..5"},
        {"キャンプ", 19, 19, false, "columns 0..5 of rows 0..5"},
        {"北東の森", 1, 1, true, ""},
        {"北東の森", 10, 8, true, ""},
        {"北東の森", 0, 0, false, "columns 1..10 of rows 1..8"},
        {"北東の森", 0, 5, false, "columns 1..10 of rows 1..8"},
        {"北東の森", 21, 21, false, "columns 1..10 of rows 1..8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.area << " (" << c.x << ", " << c.y << ")");
        if (c.placed) {
            EXPECT_NO_THROW(savetool::PlaceNewGame(c.area, c.x, c.y, {}));
            EXPECT_EQ(game::AreaName, c.area);
            EXPECT_EQ(game::CurrentScreenX, c.x);
            EXPECT_EQ(game::CurrentScreenY, c.y);
            continue;
        }
        try {
            savetool::PlaceNewGame(c.area, c.x, c.y, {});
            ADD_FAILURE() << "placed";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"), std::string::npos)
                << message;
            EXPECT_NE(message.find(std::string(c.area) + " (" + c.span + ")"), std::string::npos) << message;
        }
    }
    EXPECT_THROW(savetool::PlaceNewGame("nowhere", 0, 0, {}), std::runtime_error);
}

TEST_F(SaveSlotSetup, EveryCompanionKindCanComeAlongAndNoOther) {
    ASSERT_TRUE(StartGame());
    struct Case { int kind; bool placed; } cases[] = {
        {0, true}, {1, true}, {game::kCompanionKinds, true}, {game::kCompanionKinds + 1, false}, {-1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string setting = "companion=" + std::to_string(c.kind);
        if (c.placed) {
            EXPECT_NO_THROW(savetool::PlaceNewGame("キャンプ", 2, 3, {setting}));
            EXPECT_EQ(game::CompanionKind, c.kind);
        } else {
            EXPECT_THROW(savetool::PlaceNewGame("キャンプ", 2, 3, {setting}), std::runtime_error);
        }
    }
}

TEST_F(SaveSlotSetup, ExperienceShortOfTheNextLevelBringsTheLevelUpOnTheNextKill) {
    ASSERT_TRUE(StartGame());
    savetool::PlaceNewGame("キャンプ", 0, 3, {"leader=2", "level=10", "exp=next-3"});
    const game::CharacterRecord& leader = game::LeaderRecord();
    EXPECT_EQ(leader.level, 10);
    EXPECT_EQ(leader.exp, leader.nextExp - 3);
    for (const char* bad : {"exp=next-0", "exp=next--2", "exp=next-99999999", "exp=3"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(savetool::ApplySaveSetting(bad), std::runtime_error);
    }
}

// The settings are applied in one order whatever order they come in: the leader chosen before its
// level, weapon and technique, the hit points and experience after the level and equipment.
TEST_F(SaveSlotSetup, SettingsInAnyOrderSaveTheSameGame) {
    ASSERT_TRUE(StartGame());
    const std::vector<std::vector<std::string>> orders[] = {
        {{"leader=2", "level=10"}, {"level=10", "leader=2"}},
        {{"leader=2", "level=30", "weapon=2.26", "hp=1", "2=2", "1=1", "15.1=9"},
         {"hp=1", "15.1=9", "weapon=2.26", "1=1", "level=30", "2=2", "leader=2"}},
        {{"leader=5", "technique=5", "level=4", "exp=next-3"}, {"exp=next-3", "technique=5", "level=4", "leader=5"}},
    };
    for (const auto& pair : orders) {
        SCOPED_TRACE(pair[0][0] + " ... " + pair[1][0]);
        std::vector<std::string> saved;
        for (const auto& settings : pair) {
            // Each from a fresh start: a new game keeps some things of the game before it (the
            // areas' visit ages).
            EndAndResetGame();
            ASSERT_TRUE(StartGame());
            base::SeedRandom(7);
            savetool::PlaceNewGame("キャンプ", 0, 3, settings);
            saved.push_back(game::BuildGameStateText());
        }
        EXPECT_TRUE(saved[0] == saved[1]);   // (the texts are long: not printed)
    }
    // The leader named after the level is the one raised.
    savetool::PlaceNewGame("キャンプ", 0, 3, {"level=10", "leader=2"});
    EXPECT_EQ(game::CurrentCharacter, 2);
    EXPECT_EQ(game::LeaderRecord().level, 10);
    EXPECT_EQ(game::Characters[static_cast<size_t>(game::kNewGameLeader)].level, 1);
}

// Where the map set's own name or its layout puts the party elsewhere than asked, the save says so.
TEST_F(SaveSlotSetup, APlaceSavedElsewhereThanAskedIsSaid) {
    ASSERT_TRUE(StartGame());
    savetool::PlaceNewGame("キャンプ", 1, 2, {});
    EXPECT_EQ(savetool::PlaceDifference("キャンプ", 1, 2), "");
    savetool::PlaceNewGame("街道", 1, 2, {});
    EXPECT_EQ(game::AreaName, "キャンプ");
    EXPECT_EQ(savetool::PlaceDifference("街道", 1, 2),
              "saved at キャンプ (1, 2), not 街道 (1, 2) as asked: the map set of 街道 is built and loaded as キャンプ");
    // A tower floor is laid out anew at each build, the room the party arrives in drawn then: the
    // load draws its own, so no room is named as the leader's, not even when the build drew the
    // room asked.
    savetool::PlaceNewGame("光の塔2", 1, 1, {"2=2", "1=1", "level=40"});
    EXPECT_EQ(game::AreaName, "光の塔2");
    const std::string drawnAnew =
        "not 光の塔2 (1, 1) as asked: the load lays 光の塔2 out anew and puts the leader in the arrival room it draws "
        "then, which no save can choose";
    for (const auto& [x, y] : {std::pair{game::CurrentScreenX, game::CurrentScreenY}, std::pair{1, 1}}) {
        SCOPED_TRACE(testing::Message() << "the build's room (" << x << ", " << y << ")");
        game::CurrentScreenX = x;
        game::CurrentScreenY = y;
        EXPECT_EQ(savetool::SavedPlace(), "光の塔2 (the room the load draws)");
        EXPECT_EQ(savetool::PlaceDifference("光の塔2", 1, 1), drawnAnew);
    }
}

// hp= leaves the raised leader one blow from defeat: its hit points as asked, its maximum as the
// level-ups drew it, both in the record the save writes and on the leader who walks; more than the
// maximum is the maximum, and none at all is no setting.
TEST_F(SaveSlotSetup, HitPointsSetAfterTheLevelStayWithinTheRaisedMaximum) {
    ASSERT_TRUE(StartGame());
    savetool::PlaceNewGame("水神殿", 12, 5, {"leader=2", "level=30", "hp=1"});
    const game::CharacterRecord& leader = game::LeaderRecord();
    EXPECT_EQ(leader.level, 30);
    EXPECT_EQ(leader.hp, 1);
    EXPECT_EQ(game::Actors[1].hp, 1);
    const int raised = leader.maxHp;
    EXPECT_GT(raised, 29 * 5);   // every level-up adds 5 at least
    EXPECT_EQ(game::Actors[1].maxHp, raised);

    // Without hp= the raised leader stands at her full raised maximum.
    savetool::PlaceNewGame("水神殿", 12, 5, {"leader=2", "level=30"});
    EXPECT_GT(game::LeaderRecord().maxHp, 29 * 5);
    EXPECT_EQ(game::LeaderRecord().hp, game::LeaderRecord().maxHp);
    EXPECT_EQ(game::Actors[1].hp, game::LeaderRecord().maxHp);

    savetool::PlaceNewGame("キャンプ", 0, 3, {"leader=3", "hp=99999999"});
    EXPECT_EQ(game::LeaderRecord().hp, game::LeaderRecord().maxHp);
    EXPECT_EQ(game::Actors[1].hp, game::LeaderRecord().maxHp);
    for (const char* bad : {"hp=0", "hp=-3", "hp=", "hp=1x"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(savetool::CheckSaveSetting(bad), std::runtime_error);
    }
}

// A refused place or setting is refused before the new game begins: the working set (emptied by a
// new game) keeps the files of the game being played.
TEST_F(SaveSlotSetup, ARefusedPlaceOrSettingLeavesTheWorkingSetAsItWas) {
    ASSERT_TRUE(StartGame());
    const std::string working = programFolder() + "/QLT/MAP/dat-1";
    std::ofstream(working + "/data.qlm") << "the game being played";
    std::ofstream(working + "/MP7.qlm") << "its forest";
    struct Case { const char* what; const char* area; int x, y; std::vector<std::string> settings; } cases[] = {
        {"a screen the camp has not", "キャンプ", 6, 0, {}},
        {"no such area", "nowhere", 0, 0, {}},
        {"a setting of no known form", "キャンプ", 2, 3, {"2=2", "nonsense"}},
        {"a level out of range", "キャンプ", 2, 3, {"level=100"}},
        {"an entry that names no weapon", "キャンプ", 2, 3, {"weapon=1.31"}},
        {"a leader read past its range", "キャンプ", 2, 3, {"leader=4294967297"}},
        {"a technique the chosen leader lacks", "キャンプ", 2, 3, {"leader=5", "technique=19"}},
        {"experience beyond the next level", "キャンプ", 2, 3, {"level=2", "exp=next-24"}},
        {"a level given three times", "キャンプ", 2, 3, {"level=99", "level=99", "level=99"}},
        {"an item setting that names no item", "キャンプ", 2, 3, {"0.0=5"}},
        {"a weapon of another leader's kind", "キャンプ", 2, 3, {"leader=2", "weapon=1.2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(savetool::CheckPlaceArguments(c.area, c.x, c.y, c.settings), std::runtime_error);
        EXPECT_THROW(savetool::PlaceNewGame(c.area, c.x, c.y, c.settings), std::runtime_error);
        EXPECT_TRUE(std::filesystem::exists(working + "/data.qlm"));
        EXPECT_TRUE(std::filesystem::exists(working + "/MP7.qlm"));
    }
    EXPECT_NO_THROW(savetool::CheckPlaceArguments("キャンプ", 2, 3, {"2=2", "level=10", "leader=1", "weapon=1.2", "exp=next-3"}));
    EXPECT_TRUE(std::filesystem::exists(working + "/data.qlm"));
    // A screen without ground for the leader is found by the place tried without writing a file:
    // the new game's camp entry, which saves the camp's map state, and the floors it builds keep
    // their map states in memory. Every file of QLT stays as it was, tried place refused or not.
    const auto before = FilesBelow(programFolder() + "/QLT");
    EXPECT_NO_THROW(savetool::CheckPlaceArguments("炎神殿", 14, 3, {}));
    EXPECT_THROW(savetool::TryPlace("炎神殿", 14, 3, {}), std::runtime_error);
    EXPECT_NO_THROW(savetool::TryPlace("キャンプ", 2, 3, {"level=10"}));
    EXPECT_NO_THROW(savetool::TryPlace("光の塔2", 1, 1, {}));
    EXPECT_EQ(FilesBelow(programFolder() + "/QLT"), before);
    // The map states are written again once the trial is over.
    game::SaveCurrentMapSet();
    EXPECT_TRUE(std::filesystem::exists(working + "/MP37.qlm"));
}

// saveslot's command lines. A refused one (a setting read whole and checked against the others,
// a place where the leader has no ground) ends with a message naming what is wrong and status 2,
// the working set and every slot byte for byte as they were; an accepted one saves, and says so
// where the place saved is not the one asked.
TEST_F(SaveSlotSetup, SaveslotRefusesABadCommandLineBeforeItTouchesAnyFolder) {
    ASSERT_TRUE(StartGame());
    savetool::PlaceNewGame("キャンプ", 2, 3, {"money=77"});
    game::SaveToSlot(2);
    game::SaveToSlot(5);
    std::ofstream(programFolder() + "/QLT/MAP/dat-1/MP7.qlm") << "its forest";
    // A leader and an entry of the technique list it lacks.
    int lacking = 0, lacked = 0;
    for (int leader = 1; leader <= game::kPlayableCharacters && lacking == 0; ++leader) {
        for (int t = 1; t < game::kTechniques && lacking == 0; ++t) {
            if (game::Characters[static_cast<size_t>(leader)].techniqueScript[static_cast<size_t>(t)].empty()) {
                lacking = leader;
                lacked = t;
            }
        }
    }
    ASSERT_GT(lacking, 0);
    EndAndResetGame();
    plat::ReleaseSingleInstanceLock();   // saveslot runs the game's start-up in the same folder
    const std::string folder = programFolder();
    const auto before = FilesBelow(folder + "/QLT");
    ASSERT_TRUE(before.count("MAP/dat2/data.qlm") && before.count("MAP/dat-1/MP7.qlm"));
    const std::string technique = "technique=" + std::to_string(lacked);
    const std::string wrapped = "4294967297";   // 1 when read with 32-bit wrap-around
    const std::vector<std::string> camp = {"3", "キャンプ", "2", "3"};
    auto at = [](std::vector<std::string> place, const std::vector<std::string>& settings) {
        place.insert(place.end(), settings.begin(), settings.end());
        return place;
    };
    struct Refused { std::vector<std::string> args; std::string said; } refused[] = {
        {at(camp, {"leader=" + std::to_string(lacking), technique}), technique},
        {at(camp, {"leader=" + std::to_string(lacking), "level=5", technique, "money=1"}), technique},
        {at(camp, {technique, "leader=" + std::to_string(lacking)}), technique},   // in any order
        {at(camp, {"level=3", "exp=next-60"}), "exp=next-60"},   // level 3 is 5 + 18 + 36 = 59 short of level 4
        {at(camp, {"exp=next-60", "level=3"}), "exp=next-60"},
        {at(camp, {"exp=next-6"}), "exp=next-6"},                 // level 1 is 5 short of level 2
        {at(camp, {"leader=" + wrapped}), "leader=" + wrapped},
        {at(camp, {"technique=" + std::string("4294967301")}), "technique=4294967301"},
        {at(camp, {"level=" + wrapped}), "level=" + wrapped},
        {at(camp, {"exp=next-" + wrapped}), "exp=next-" + wrapped},
        {at(camp, {"2=" + wrapped}), "2=" + wrapped},
        {at(camp, {"4294967298=1"}), "4294967298=1"},
        {at(camp, {"18.11=" + wrapped}), "18.11=" + wrapped},
        {at(camp, {"4294967314.11=1"}), "4294967314.11=1"},
        {at(camp, {"companion=" + wrapped}), "companion=" + wrapped},
        {at(camp, {"weapon=4294967297.2"}), "weapon=4294967297.2"},
        {at(camp, {"outfit=14.4294967325"}), "outfit=14.4294967325"},
        {at(camp, {"cast=" + wrapped}), "cast=" + wrapped},
        {at(camp, {"money=" + wrapped}), "money=" + wrapped},
        {at(camp, {"money=-1"}), "money=-1"},
        {at(camp, {"2=2", "leader=+3"}), "leader=+3"},
        {at(camp, {"level= 3"}), "level= 3"},
        {at(camp, {"nonsense"}), "nonsense"},
        // Settings given twice: the second names the first.
        {at(camp, {"level=99", "level=99", "level=99"}), "set twice (first by level=99): level=99"},
        {at(camp, {"level=10", "leader=2", "level=20"}), "set twice (first by level=10): level=20"},
        {at(camp, {"2=2", "money=5", "2=3"}), "set twice (first by 2=2): 2=3"},
        {at(camp, {"18.11=1", "18.11=2"}), "18.11=2"},
        {at(camp, {"leader=2", "leader=3"}), "leader=3"},
        // Item settings that name no item of the catalogue.
        {at(camp, {"0.0=5"}), "not an item of the catalogue: 0.0=5"},
        {at(camp, {"1.0=1"}), "1.0=1"},
        {at(camp, {"2.31=1"}), "2.31=1"},
        // Weapons of another leader's kind: leader 2 holds category 2, the new game's leader 8
        // category 9.
        {at(camp, {"leader=2", "weapon=1.2"}), "weapon=1.2"},
        {at(camp, {"weapon=2.26", "leader=2", "leader=1"}), "leader=1"},
        {at(camp, {"weapon=2.26"}), "not a weapon of leader 8's kind (category 9): weapon=2.26"},
        {at(camp, {"leader=1", "outfit=2.26"}), "outfit=2.26"},
        // Screens without ground for the leader: the fire shrine's lava halls without the float.
        {{"3", "炎神殿", "14", "3"}, "no ground to stand on at 炎神殿 (14, 3)"},
        {{"3", "炎神殿", "14", "3", "leader=2", "level=99"}, "outfit=14.20"},
    };
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.said);
        std::string said;
        EXPECT_EQ(RunSaveSlot(folder, c.args, said), 2);
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_EQ(FilesBelow(folder + "/QLT"), before);
    }
    // Accepted ones save; what differs from the place asked is said.
    struct Accepted { std::vector<std::string> args; std::string printed; } accepted[] = {
        {at(camp, {"leader=" + std::to_string(lacking), "level=3", "exp=next-59", "money=1"}), "saved slot 3 at キャンプ (2, 3)"},
        {at(camp, {"exp=next-59", "money=1", "level=3", "leader=" + std::to_string(lacking)}), "saved slot 3 at キャンプ (2, 3)"},
        {at(camp, {"weapon=2.26", "leader=2", "2.26=3", "outfit=14.29"}), "saved slot 3 at キャンプ (2, 3)"},
        {{"3", "炎神殿", "14", "3", "outfit=14.20"}, "saved slot 3 at 炎神殿 (14, 3)"},
        {{"3", "炎神殿", "1", "5"}, "saved slot 3 at 炎神殿 (1, 5)"},
        {{"3", "風神殿4", "10", "3", "leader=2", "level=99"}, "saved slot 3 at 風神殿4 (10, 3)"},
        {{"3", "街道", "1", "2"}, "saved at キャンプ (1, 2), not 街道 (1, 2) as asked: the map set of 街道 is built and loaded as キャンプ"},
    };
    for (const Accepted& c : accepted) {
        SCOPED_TRACE(c.printed);
        std::string said, printed;
        EXPECT_EQ(RunSaveSlot(folder, c.args, said, &printed), 0) << said;
        EXPECT_NE(printed.find(c.printed), std::string::npos) << printed;
        EXPECT_TRUE(fs::exists(folder + "/QLT/MAP/dat3/data.qlm"));
    }
    const auto after = FilesBelow(folder + "/QLT");
    for (const auto& [path, bytes] : before) {
        if (path.rfind("MAP/dat2/", 0) != 0 && path.rfind("MAP/dat5/", 0) != 0) continue;
        EXPECT_EQ(after.at(path), bytes) << path;
    }
}

// A refused call leaves every file of the folder's QLT as it was, byte for byte, in a folder the
// game has never started in (no configuration yet, or not even its save folders), in one whose
// configuration is damaged and in one where a game is being played: the place tried writes no map
// state, and the configuration the game's start-up writes in place of a missing or damaged one is
// put back as it was found. The folders the start-up made and its lock file go again too: the
// game folder holds the same names as before.
TEST_F(SaveSlotSetup, ARefusedCallLeavesTheGameFolderAsItWas) {
    struct Folder {
        const char* what;
        std::map<std::string, std::string> files;
        bool saveFolders;   // QLT and its save folders are there (as the game is installed)
        bool lockFile;      // the game has run there before
    } folders[] = {
        {"never started in", {}, true, false},
        {"never started in, without save folders", {}, false, false},
        {"a damaged configuration", {{"config.ine", "not a configuration"}}, true, false},
        {"a game being played", {{"MAP/dat-1/data.qlm", "the game being played"}, {"MAP/dat-1/MP7.qlm", "its forest"},
                                 {"MAP/dat2/data.qlm", "a save"}, {"config.ine", "20\r\n"}}, true, true},
    };
    const std::vector<std::string> refusals[] = {
        {"3", "炎神殿", "14", "3"},                 // no ground, found by the trial after the start-up
        {"3", "炎神殿", "14", "3", "leader=2", "level=99"},
        {"3", "キャンプ", "2", "3", "level=100"},   // refused before the start-up
    };
    for (const Folder& f : folders) {
        SCOPED_TRACE(f.what);
        testsupport::TempProgramFolder folder;
        if (!f.saveFolders) fs::remove_all(folder.file("QLT"));
        for (const auto& [path, bytes] : f.files) std::ofstream(folder.file("QLT/" + path), std::ios::binary) << bytes;
        if (f.lockFile) std::ofstream(folder.file(std::string(game::kInstanceLockName))) << "";
        const auto files = f.saveFolders ? FilesBelow(folder.file("QLT")) : std::map<std::string, std::string>{};
        const auto names = NamesBelow(folder.path());
        for (const auto& args : refusals) {
            SCOPED_TRACE(args[1] + " " + args[2] + " " + args[3]);
            std::string said;
            EXPECT_EQ(RunSaveSlot(folder.path(), args, said), 2) << said;
            EXPECT_EQ(NamesBelow(folder.path()), names);
            if (f.saveFolders) {
                EXPECT_EQ(FilesBelow(folder.file("QLT")), files);
            }
        }
    }
}

// The configuration a tool found before the game's start-up ran, put back as the tools put it
// back after a run that leaves the folder as it found it (a refused saveslot call, every
// route_replay run). Only a name under which nothing stood is "none": what the run made there
// goes again. A configuration that stands there but cannot be read refuses the tool before
// anything runs, said: a file the system fails to read when the tool begins (a read that would
// pass afterwards, when the start-up reads it and its answers write it), and a folder in its place
// (empty, or not); the file stands as it was.
TEST_F(SaveSlotSetup, AConfigurationTheToolCouldNotReadRefusesTheTool) {
    const std::string config = programFolder() + "/QLT/config.ine";
    // The player's settings: the music at 40, the rest as the game leaves them.
    game::MusicVolume = 40;
    const std::string theirs = game::ConfigFileText();
    game::ResetConfigState();
    const plat::ReadFault failing{.openError = EIO, .onlyName = "config.ine"};
    struct Case {
        const char* what;
        std::function<void()> make;
        bool failsOnce;
        std::string after;      // what stands there once the configuration is put back
        std::string said;       // why the tool refuses; empty: it runs
    } cases[] = {
        {"nothing there", [] {}, false, "nothing", ""},
        {"the player's file", [&] { std::ofstream(config, std::ios::binary) << theirs; }, false, "a file: " + theirs, ""},
        {"a damaged file, replaced by the start-up", [&] { std::ofstream(config, std::ios::binary) << "not a configuration"; },
         false, "a file: not a configuration", ""},
        {"a file the system fails to read once", [&] { std::ofstream(config, std::ios::binary) << theirs; }, true,
         "a file: " + theirs, "(Input/output error): nothing is run, and it is left as it stands"},
        {"an empty folder in its place", [&] { fs::create_directories(config); }, false, "a folder:",
         "(a folder stands in place of the file): nothing is run, and it is left as it stands"},
        {"a folder holding a file in its place", [&] { fs::create_directories(config + "/kept"); }, false, "a folder: kept",
         "(a folder stands in place of the file): nothing is run, and it is left as it stands"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(config);
        c.make();
        if (c.failsOnce) plat::SetReadFault(failing);
        testing::internal::CaptureStderr();
        const toolconfig::ConfigFound found = toolconfig::FindConfig();
        plat::SetReadFault({});
        const bool refused = toolconfig::RefusedForConfig(found, "saveslot");
        bool putBack = true;
        if (!refused) {
            // The game's start-up runs in the folder, and the run changes the settings (as a
            // route's options change them).
            ASSERT_TRUE(StartGame());
            game::MusicVolume = 70;
            game::SaveConfig(true);
            EndAndResetGame();
            putBack = toolconfig::PutBackConfig(found, "saveslot");
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(refused, !c.said.empty()) << said;
        EXPECT_TRUE(putBack) << said;
        EXPECT_EQ(WhatStands(config), c.after) << said;
        const std::string refusal = "saveslot: the configuration " + config + " could not be read ";
        EXPECT_EQ(said.find(refusal) != std::string::npos, !c.said.empty()) << said;
        if (!c.said.empty()) {
            EXPECT_NE(said.find(refusal + c.said), std::string::npos) << said;
        }
    }
}

// The tools run end to end on a configuration they cannot read: each ends with status 2 before
// anything runs, said, and the game folder holds what it held, the configuration as it was.
// route_replay removes a configuration its run made where there was none, and puts back a damaged
// one that the game's start-up replaced with its defaults.
TEST_F(SaveSlotSetup, TheToolsRefuseAConfigurationTheyCannotRead) {
    testsupport::TempProgramFolder folder;
    const std::string config = folder.file("QLT/config.ine");
    const std::string route = folder.path() + "-route.txt";
    std::ofstream(route) << "checkpoint 1 the start\n";
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string after;
        std::string said;
    } cases[] = {
        {"nothing there", [] {}, "nothing", ""},
        {"a damaged file", [&] { std::ofstream(config, std::ios::binary) << "not a configuration"; },
         "a file: not a configuration", ""},
        {"an empty folder in its place", [&] { fs::create_directories(config); }, "a folder:",
         "(a folder stands in place of the file): nothing is run, and it is left as it stands"},
        {"a folder holding a file in its place", [&] { fs::create_directories(config + "/kept"); }, "a folder: kept",
         "(a folder stands in place of the file): nothing is run, and it is left as it stands"},
    };
    const std::string refusal = "the configuration " + config + " could not be read ";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(config);
        c.make();
        const auto names = NamesBelow(folder.path());
        std::string said;
        EXPECT_EQ(RunToolIn(folder.path(), ROUTE_REPLAY_PATH, {"--headless", folder.path(), route}, said), c.said.empty() ? 0 : 2)
            << said;
        EXPECT_EQ(WhatStands(config), c.after) << said;
        EXPECT_EQ(said.find("route_replay: " + refusal) != std::string::npos, !c.said.empty()) << said;
        if (c.said.empty()) continue;
        EXPECT_NE(said.find("route_replay: " + refusal + c.said), std::string::npos) << said;
        EXPECT_EQ(NamesBelow(folder.path()), names) << said;
        EXPECT_EQ(RunSaveSlot(folder.path(), {"3"}, said), 2) << said;
        EXPECT_NE(said.find("saveslot: " + refusal + c.said), std::string::npos) << said;
        EXPECT_EQ(NamesBelow(folder.path()), names) << said;
    }
    fs::remove(route);
}

// A tool called with an empty game folder refuses the call, and makes nothing in the folder it
// was started from: the current folder is never taken for the game's.
TEST_F(SaveSlotSetup, AnEmptyGameFolderIsRefusedAndNothingIsMadeWhereTheToolStarted) {
    testsupport::TempProgramFolder folder;
    const std::string startedIn = folder.path() + "-started-in";
    fs::create_directories(startedIn);
    const std::string route = folder.path() + "-route.txt";
    std::ofstream(route) << "checkpoint 1 the start\n";
    struct Case { const char* tool; std::vector<std::string> args; } cases[] = {
        {SAVESLOT_PATH, {"", "3"}},
        {SAVESLOT_PATH, {"", "3", "キャンプ", "2", "3"}},
        {ROUTE_REPLAY_PATH, {"--headless", "", route}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + " " + c.args[1]);
        std::string said;
        EXPECT_EQ(RunToolIn(startedIn, c.tool, c.args, said), 2) << said;
        EXPECT_NE(said.find(": no folder was named: name the game folder (the current folder is never taken for it)"),
                  std::string::npos)
            << said;
        EXPECT_TRUE(fs::is_empty(startedIn)) << said;
    }
    fs::remove_all(startedIn);
    fs::remove(route);
}

// A run killed inside its trial of the steps a save makes leaves the trial's folders in QLT\MAP;
// the next run clears them away and saves, leaving none of the trial's names. A step that fails
// there refuses the call and is named with the system's reason: a rename from and to, a write
// that a full disk fails as a write (no rename was tried then).
TEST_F(SaveSlotSetup, ALeftoverSaveTrialBlocksNoLaterRunAndAFailedStepIsNamed) {
    const std::string probe(savetool::kSaveProbeName);
    auto probeNames = [&](const std::string& map) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(map)) {
            const std::string name = entry.path().filename().string();
            if (name.find(probe) != std::string::npos) names.push_back(name);
        }
        return names;
    };
    {
        testsupport::TempProgramFolder folder;
        const std::string map = folder.file("QLT/MAP/");
        fs::create_directories(map + probe + ".dir");
        fs::create_directories(map + probe + ".new");
        std::ofstream(map + probe) << "check";
        std::string said, printed;
        EXPECT_EQ(RunSaveSlot(folder.path(), {"3"}, said, &printed), 0) << said;
        EXPECT_NE(printed.find("saved slot 3"), std::string::npos) << printed;
        EXPECT_TRUE(fs::exists(map + "dat3/data.qlm"));
        EXPECT_EQ(probeNames(map), std::vector<std::string>{});
    }
    ASSERT_TRUE(StartGame());
    struct Reset {
        ~Reset() {
            plat::SetRenameFaults({});
            plat::SetWriteFault({});
        }
    } reset;
    const std::string map = programFolder() + "/QLT/MAP/";
    struct Case {
        const char* what;
        plat::RenameFaults faults;
        plat::WriteFault write;
        std::vector<std::string> named;
        bool aRename;   // whether a rename is what failed
    } cases[] = {
        {"the folder rename refused", {.noReplaceError = EACCES}, {},
         {"the folder " + map + probe + ".new could not be renamed to " + map + probe + ".dir: Permission denied"}, true},
        {"the file rename refused", {.plainError = EXDEV}, {},
         {"the file " + map + probe + " could not be written: its temporary ." + probe + ".tmp-",
          " cannot be renamed to " + probe + ": Invalid cross-device link"}, true},
        // A full disk fails the write of the file, before any rename is tried.
        {"a full disk", {}, {plat::WriteStep::Write, ENOSPC},
         {"the file " + map + probe + " could not be written: its temporary ." + probe + ".tmp-",
          " cannot be written: No space left on device"}, false},
        {"a disk that fails the flush", {}, {plat::WriteStep::Flush, EIO},
         {"the file " + map + probe + " could not be written: its temporary ." + probe + ".tmp-",
          " cannot be flushed to the disk: Input/output error"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::SetRenameFaults(c.faults);
        plat::SetWriteFault(c.write);
        const std::string fault = savetool::SaveProbeFault();
        EXPECT_EQ(fault.rfind("a save cannot be made in the save folder: ", 0), 0u) << fault;
        for (const std::string& part : c.named) EXPECT_NE(fault.find(part), std::string::npos) << fault;
        EXPECT_EQ(fault.find("renamed") != std::string::npos, c.aRename) << fault;
        EXPECT_EQ(probeNames(map), std::vector<std::string>{});
    }
    plat::SetRenameFaults({});
    plat::SetWriteFault({});
    EXPECT_EQ(savetool::SaveProbeFault(), "");
    EXPECT_EQ(probeNames(map), std::vector<std::string>{});
}

// A slot saved whose slot file cannot be written (a folder in its place) is said so, and the call
// ends with status 3: the slot is not the one used last, the slot file stays as it was, and the
// slot saved is whole, byte for byte the save the same command writes when it can.
TEST_F(SaveSlotSetup, ASaveWhoseLastSlotFileCannotBeWrittenSaysSoAndFails) {
    testsupport::TempProgramFolder folder;
    const std::string map = folder.file("QLT/MAP/");
    const std::vector<std::string> args = {"3", "キャンプ", "2", "3", "money=5"};
    fs::create_directories(map + "cont.txt/inside");
    std::string said, printed;
    EXPECT_EQ(RunSaveSlot(folder.path(), args, said, &printed), 3) << said;
    EXPECT_NE(printed.find("saved slot 3 at キャンプ (2, 3)"), std::string::npos) << printed;
    EXPECT_NE(said.find("slot 3 is saved, but it is not the slot used last: " + map + "cont.txt could not be written"),
              std::string::npos) << said;
    EXPECT_NE(said.find("a folder stands in place of the file"), std::string::npos) << said;
    EXPECT_TRUE(fs::exists(map + "cont.txt/inside"));
    const auto saved = FilesBelow(map + "dat3");
    ASSERT_TRUE(saved.count("data.qlm")) << said;
    // With the slot file free, the same command saves the same slot and makes it the slot used last.
    fs::remove_all(map + "cont.txt");
    EXPECT_EQ(RunSaveSlot(folder.path(), args, said), 0) << said;
    EXPECT_EQ(FilesBelow(map + "dat3"), saved);
    std::ifstream last(map + "cont.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(last), {}), "3\r\n");
}

// A new game that cannot empty the working set saves nothing: saveslot ends with status 1, says
// why and what the emptying did, and the slot and the slot file are as they were. A folder under
// a map state's name refuses before anything is deleted; an unlink that fails past data.qlm
// leaves what it names.
TEST_F(SaveSlotSetup, ANewGameThatCannotEmptyTheWorkingSetSavesNothing) {
    {
        testsupport::TempProgramFolder folder;
        const std::string map = folder.file("QLT/MAP/");
        std::string said;
        ASSERT_EQ(RunSaveSlot(folder.path(), {"3"}, said), 0) << said;
        const auto before = FilesBelow(map);
        fs::create_directories(map + "dat-1/MP3.qlm/inside");
        EXPECT_EQ(RunSaveSlot(folder.path(), {"3", "キャンプ", "2", "3", "money=5"}, said), 1) << said;
        EXPECT_NE(said.find("saveslot: a new game cannot start: the working set could not be emptied: " + map +
                            "dat-1/MP3.qlm: a folder stands in place of the file; Its files are kept as they are."),
                  std::string::npos)
            << said;
        EXPECT_EQ(FilesBelow(map), before);
    }
    ASSERT_TRUE(StartGame());
    const std::string working = programFolder() + "/QLT/MAP/dat-1/";
    for (const char* name : {"MP3.qlm", "MP1.qlm", "data.qlm"}) std::ofstream(working + name) << "the old game";
    plat::SetWriteFault({plat::WriteStep::Delete, EIO, 1, true});
    std::string thrown;
    try {
        savetool::PlaceNewGame("キャンプ", 2, 3, {});
    } catch (const std::runtime_error& e) {
        thrown = e.what();
    }
    plat::SetWriteFault({});
    EXPECT_NE(thrown.find("a new game cannot start: the working set could not be emptied: " + working +
                          "MP1.qlm: Input/output error; Deleted: data.qlm.; Left: MP1.qlm, MP3.qlm."),
              std::string::npos)
        << thrown;
    EXPECT_EQ(plat::ListPlainFiles("\\QLT\\MAP\\dat-1"), (std::vector<std::string>{"MP1.qlm", "MP3.qlm"}));
}

// The same command writes the same slot, byte for byte (and the same working set and last slot):
// the level-ups' gains, a tower floor's layout and the things put down at random are drawn alike.
TEST_F(SaveSlotSetup, TheSameCommandWritesTheSameSlot) {
    const std::vector<std::string> commands[] = {
        {"3", "水神殿", "12", "5", "leader=2", "level=30"},
        {"3", "光の塔2", "1", "1", "2=2", "1=1", "level=40"},
        {"3", "北東の森", "10", "4", "2=2", "1=1", "leader=1", "level=12", "hp=1"},
        {"3"},
    };
    for (const auto& args : commands) {
        SCOPED_TRACE(args.size() > 1 ? args[1] : "no area");
        std::vector<std::map<std::string, std::string>> written;
        for (int run = 0; run < 2; ++run) {
            testsupport::TempProgramFolder folder;
            std::string said;
            ASSERT_EQ(RunSaveSlot(folder.path(), args, said), 0) << said;
            written.push_back(FilesBelow(folder.file("QLT")));
        }
        ASSERT_TRUE(written[0].count("MAP/dat3/data.qlm"));
        EXPECT_TRUE(written[0] == written[1]);   // (the files are long: not printed)
    }
}

// What saveslot prints is where the load puts the leader: the area, the screen and the leader's
// place for a screen of an area (later in the story, so that no scene staged on the way in moves
// the leader), the camp for 街道. A tower floor is laid out anew by the load,
// which draws the arrival room then (loads of one slot arrive in different rooms): no room is
// printed for it, only the leader's place in whichever room it arrives in.
TEST_F(SaveSlotSetup, TheLoadPutsTheLeaderWherePrinted) {
    struct Case { std::vector<std::string> args; std::string printed; } cases[] = {
        {{"3", "キャンプ", "2", "3", "2=2", "1=1"}, "saved slot 3 at キャンプ (2, 3), the leader at ("},
        {{"3", "北東の森", "10", "4", "2=2", "1=1"}, "saved slot 3 at 北東の森 (10, 4), the leader at ("},
        {{"3", "街道", "1", "2", "2=2", "1=1"}, "saved slot 3 at キャンプ (1, 2), the leader at ("},
        {{"3", "光の塔2", "1", "1", "2=2", "1=1", "level=40"}, "saved slot 3 at 光の塔2 (the room the load draws), the leader at ("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        std::string said, printed;
        ASSERT_EQ(RunSaveSlot(programFolder(), c.args, said, &printed), 0) << said;
        ASSERT_EQ(printed.rfind(c.printed, 0), 0u) << printed;
        int leaderX = 0, leaderY = 0;
        ASSERT_EQ(std::sscanf(printed.c_str() + c.printed.size(), "%d, %d)", &leaderX, &leaderY), 2) << printed;
        const bool roomDrawn = c.args[1] == "光の塔2";
        std::set<std::pair<int, int>> rooms;
        for (uint32_t seed = 1; seed <= (roomDrawn ? 8u : 1u); ++seed) {
            ASSERT_TRUE(StartGame());
            base::SeedRandom(seed);
            testsupport::ContinueFromSlot(3);
            ASSERT_EQ(game::PendingState, game::kStateField);
            EXPECT_EQ(printed.find("saved slot 3 at " + game::AreaName + " ("), 0u) << printed;
            if (!roomDrawn) {
                EXPECT_NE(printed.find(" (" + std::to_string(game::CurrentScreenX) + ", " + std::to_string(game::CurrentScreenY) +
                                       "), the leader"),
                          std::string::npos)
                    << printed;
            }
            rooms.emplace(game::CurrentScreenX, game::CurrentScreenY);
            EXPECT_EQ(static_cast<int>(game::ActorX[1]), leaderX);
            EXPECT_EQ(static_cast<int>(game::ActorY[1]), leaderY);
            EndAndResetGame();
            plat::ReleaseSingleInstanceLock();   // the next saveslot runs the start-up in this folder
        }
        if (roomDrawn) {
            EXPECT_GT(rooms.size(), 1u);
        }
    }
}

// A leader raised by level= loads at her full raised hit points, as the load puts her on the field.
TEST_F(SaveSlotSetup, ARaisedLeaderLoadsAtHerFullRaisedHitPoints) {
    std::string said;
    ASSERT_EQ(RunSaveSlot(programFolder(), {"4", "北東の森", "6", "1", "leader=2", "level=20", "1=1", "2=2"}, said), 0) << said;
    ASSERT_TRUE(StartGame());
    testsupport::ContinueFromSlot(4);
    ASSERT_EQ(game::PendingState, game::kStateField);
    const game::CharacterRecord& leader = game::LeaderRecord();
    EXPECT_EQ(leader.level, 20);
    EXPECT_GT(leader.maxHp, 19 * 5);   // every level-up adds 5 at least
    EXPECT_EQ(game::Actors[1].maxHp, leader.maxHp);
    EXPECT_EQ(game::Actors[1].hp, leader.maxHp);
}

// Without an area the slot holds the game as a new game begins it, before its opening: its load
// plays the opening as the title's new game does, and stands the party as the new game does.
TEST_F(SaveSlotSetup, ASlotWithoutAnAreaLoadsAsANewGameBegins) {
    std::string said, printed;
    ASSERT_EQ(RunSaveSlot(programFolder(), {"3"}, said, &printed), 0) << said;
    EXPECT_EQ(printed, "saved slot 3 at キャンプ (0, 0), the leader at (560, 280), before the new game's opening (the load plays it)\n");
    struct Begun { std::string area; int screenX, screenY, leaderX, leaderY, eventRunning, openingFlag; };
    auto begun = [] {
        return Begun{game::AreaName, game::CurrentScreenX, game::CurrentScreenY, static_cast<int>(game::ActorX[1]),
                     static_cast<int>(game::ActorY[1]), game::EventRunning, game::StoryFlags[4]};
    };
    ASSERT_TRUE(StartGame());
    game::StartNewGame(0);
    const Begun newGame = begun();
    EXPECT_EQ(newGame.eventRunning, 1);   // the opening plays
    EndAndResetGame();
    ASSERT_TRUE(StartGame());
    testsupport::ContinueFromSlot(3);
    ASSERT_EQ(game::PendingState, game::kStateField);
    const Begun loaded = begun();
    EXPECT_EQ(loaded.area, newGame.area);
    EXPECT_EQ(loaded.screenX, newGame.screenX);
    EXPECT_EQ(loaded.screenY, newGame.screenY);
    EXPECT_EQ(loaded.leaderX, newGame.leaderX);
    EXPECT_EQ(loaded.leaderY, newGame.leaderY);
    EXPECT_EQ(loaded.eventRunning, newGame.eventRunning);
    EXPECT_EQ(loaded.openingFlag, newGame.openingFlag);
}

TEST_F(SaveSlotSetup, NumbersAreWholeDecimalNumbersInTheirRange) {
    struct Case { const char* text; int lowest, highest; std::optional<int> read; } cases[] = {
        {"3", 1, 6, 3},
        {"1", 1, 6, 1},
        {"6", 1, 6, 6},
        {"0", 1, 6, std::nullopt},
        {"7", 1, 6, std::nullopt},
        {"abc", 1, 6, std::nullopt},
        {"3x", 1, 6, std::nullopt},
        {" 3", 1, 6, std::nullopt},
        {"", 1, 6, std::nullopt},
        {"-", -9, 9, std::nullopt},
        {"4294967297", 1, 6, std::nullopt},   // would wrap to 1 in a 32-bit reading
        {"-1", -99999, 99999, -1},
        {"21", -99999, 99999, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(savetool::ReadWholeNumber(c.text, c.lowest, c.highest), c.read);
    }
}

// A technique of the leader's list set into every charge slot: any charge released plays it.
TEST_F(SaveSlotSetup, ATechniqueOfTheLeadersListFillsEveryChargeSlot) {
    ASSERT_TRUE(StartGame());
    savetool::PlaceNewGame("キャンプ", 0, 3, {"leader=5", "technique=5"});
    const game::CharacterRecord& leader = game::LeaderRecord();
    EXPECT_EQ(leader.techniqueScript[5], "rilwaz30");
    EXPECT_EQ(leader.learned[5], 1);
    for (size_t slot = 1; slot <= 5; ++slot) EXPECT_EQ(leader.techniqueSlot[slot], 5) << slot;
    for (const char* bad : {"technique=0", "technique=19", "technique=-1", "technique=x"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(savetool::ApplySaveSetting(bad), std::runtime_error);
    }
}

}  // namespace

namespace {

// The directions (right, left, down, up) in which the leader, entered on the current screen, can
// take a step from where it stands; the leader is put back after each.
std::vector<std::string> BlockedSteps() {
    std::vector<std::string> blocked;
    const float x = game::ActorX[1], y = game::ActorY[1], z = game::ActorZ[1];
    struct Step { float dx, dy; const char* name; } steps[] = {{4, 0, "right"}, {-4, 0, "left"}, {0, 4, "down"}, {0, -4, "up"}};
    for (const Step& step : steps) {
        float dx = step.dx, dy = step.dy;
        game::MoveActor(1, dx, dy);
        // Deep water halves a step; only a step taken away whole is a blocked one.
        if (dx == 0 && dy == 0) blocked.push_back(step.name);
        game::ActorX[1] = x;
        game::ActorY[1] = y;
        game::ActorZ[1] = z;
    }
    return blocked;
}

// The leader, entered where it stands, takes a step of `dx`, `dy` and stands on ground there: on
// the floor (not falling, not sunk into a rise), no exit taking it away and no floor hurting it.
// It is put back after.
bool StepKeepsTheLeaderOnGround(float dx, float dy) {
    const float x = game::ActorX[1], y = game::ActorY[1], z = game::ActorZ[1];
    game::MoveActor(1, dx, dy);
    const int onFloor = game::CheckGround(1);
    const int floor = game::FloorHeight[1];
    const bool ground = onFloor == 1 && !game::FloorExitTakesLeader(floor) &&
                        !game::FallExitTakesLeader(game::ActorZ[1]) && !game::DamagingFloorHurtsLeader(game::ActorZ[1]);
    game::ActorX[1] = x;
    game::ActorY[1] = y;
    game::ActorZ[1] = z;
    game::CheckGround(1);
    return ground;
}

// Saved on any screen of any area, later in the story (the camp fire's figures stand then), the
// leader stands where the game can hold it after the load's entry and can take a step (a dash's,
// 10 pixels) in any of eight directions without falling, climbing, leaving or getting hurt; no
// solid thing of the screen stands where it is. The screens that hold the leader nowhere are the
// fire shrine's 49 lava halls without a bridge, and with the float worn there is ground on each.
TEST_F(SaveSlotSetup, TheLeaderIsSavedWhereItCanWalkOnEveryScreenOfEveryArea) {
    // The screens are entered to be looked at, not drawn or played: as in the save tool, their
    // monsters' pictures are not made ready.
    game::SetScreenPreparation(false);
    struct PreparationBackOn {
        ~PreparationBackOn() { game::SetScreenPreparation(true); }
    } backOn;
    ASSERT_TRUE(StartGame());
    int screens = 0;
    std::vector<std::string> refused;
    for (const game::MapSetOfArea& row : game::kMapSetOfArea) {
        const std::string area(row.area);
        bool placed = false;
        for (int y = 0; y < game::kScreenGridSize; ++y) {
            for (int x = 0; x < game::kScreenGridSize; ++x) {
                if (!game::IsScreenOfArea(area, x, y)) continue;
                SCOPED_TRACE(testing::Message() << area << " (" << x << ", " << y << ")");
                ++screens;
                // A game set up in the area once (on its first screen with ground); on each screen
                // the leader is put as the set-up ends. The entry below draws the same random
                // numbers as the set-up's own entry, so the things put down at random stand where
                // they stood for it too.
                if (!placed) {
                    try {
                        savetool::PlaceNewGame(area, x, y, {"2=2", "1=1"});
                        placed = true;
                    } catch (const std::runtime_error&) {
                        refused.push_back(area + " " + std::to_string(x) + " " + std::to_string(y));
                        continue;
                    }
                }
                game::CurrentScreenX = x;
                game::CurrentScreenY = y;
                game::ActorX[1] = 560.0f;
                game::ActorY[1] = 280.0f;
                base::SeedRandom(static_cast<uint32_t>(screens));
                try {
                    savetool::PutLeaderWhereItCanWalk();
                } catch (const std::runtime_error& e) {
                    EXPECT_NE(std::string(e.what()).find("no ground"), std::string::npos) << e.what();
                    refused.push_back(area + " " + std::to_string(x) + " " + std::to_string(y));
                    continue;
                }
                base::SeedRandom(static_cast<uint32_t>(screens));
                const float savedX = game::ActorX[1], savedY = game::ActorY[1];
                game::EnterScreen(1);
                // The entry's ground check kept the leader where it was saved: it stood in no wall.
                EXPECT_EQ(game::ActorX[1], savedX);
                EXPECT_EQ(game::ActorY[1], savedY);
                // (The monsters, put down at random, are set aside for this.)
                auto setAside = [](bool monsters) {
                    std::vector<size_t> slots;
                    for (size_t k = 5; k <= 10; ++k) {
                        game::ActorRecord& a = game::Actors[k];
                        if (a.state > 0 && (a.maxHp > 0) == monsters) {
                            a.state = -a.state;
                            slots.push_back(k);
                        }
                    }
                    return slots;
                };
                const auto monsters = setAside(true);
                for (int sx = -1; sx <= 1; ++sx) {
                    for (int sy = -1; sy <= 1; ++sy) {
                        if (sx == 0 && sy == 0) continue;
                        EXPECT_TRUE(StepKeepsTheLeaderOnGround(10.0f * static_cast<float>(sx), 10.0f * static_cast<float>(sy)))
                            << "a step " << sx << "," << sy << " from " << savedX << ", " << savedY;
                    }
                }
                // The ground may hold a step a moment (a low rise climbed), a thing of the screen
                // stops none.
                const std::vector<std::string> blocked = BlockedSteps();
                EXPECT_LT(blocked.size(), 4u) << "at " << savedX << ", " << savedY;
                const auto things = setAside(false);
                EXPECT_EQ(blocked, BlockedSteps()) << "at " << savedX << ", " << savedY;
                for (size_t k : monsters) game::Actors[k].state = -game::Actors[k].state;
                for (size_t k : things) game::Actors[k].state = -game::Actors[k].state;
            }
        }
    }
    EXPECT_GT(screens, 500);
    // Only the fire shrine's lava halls without a bridge hold the leader nowhere, and the float
    // holds it over each.
    EXPECT_EQ(refused.size(), 49u);
    for (const std::string& place : refused) {
        SCOPED_TRACE(place);
        EXPECT_EQ(place.rfind("炎神殿 ", 0), 0u);
        std::istringstream in(place.substr(std::string("炎神殿 ").size()));
        int x = 0, y = 0;
        in >> x >> y;
        EXPECT_NO_THROW(savetool::TryPlace("炎神殿", x, y, {"2=2", "1=1", "outfit=14.20"}));
    }
}

// The two screens where a new game's place holds a solid thing: the camp fire's shopkeeper and
// the dig crystal of the north-east forest. The leader saved there is put beside it.
TEST_F(SaveSlotSetup, ALeaderSavedWhereAThingStandsIsPutBesideIt) {
    ASSERT_TRUE(StartGame());
    for (const auto& [area, x, y] : {std::tuple{"キャンプ", 0, 3}, std::tuple{"北東の森", 10, 4}}) {
        SCOPED_TRACE(area);
        savetool::PlaceNewGame(area, x, y, {"2=2", "1=1"});
        const float savedX = game::ActorX[1], savedY = game::ActorY[1];
        EXPECT_FALSE(savedX == 560.0f && savedY == 280.0f);
        // Not far: the nearest place clear of it.
        EXPECT_LE(std::hypot(savedX - 560.0f, savedY - 280.0f), 60.0f);
        game::EnterScreen(1);
        game::ActorX[1] = 560.0f;
        game::ActorY[1] = 280.0f;
        EXPECT_NE(BlockedSteps(), std::vector<std::string>{});   // the new game's place is held
        game::ActorX[1] = savedX;
        game::ActorY[1] = savedY;
        EXPECT_EQ(BlockedSteps(), std::vector<std::string>{});
    }
}

}  // namespace
