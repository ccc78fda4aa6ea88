// The cave and the tunnel in the running game, headless, driven by keys: the entrance scenes on
// first entry, the crystal room's notice, the siren joining, the wandering character and the boss
// room of the tunnel.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "area_frame_fixture.h"
#include "field/area_exits.h"
#include "field/map_sets.h"
#include "field/screen_edges.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "media/field_background.h"
#include "menus/cast.h"
#include "monsters/kind_table.h"
#include "party/actors.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "persist/game_start.h"
#include "persist/map_state.h"
#include "platform/files.h"
#include "platform/input.h"
#include "script/event_script.h"
#include "shell/front_end_fixture.h"
#include "shell/main_loop.h"
#include "support/game_loop.h"
#include "support/stderr_watch.h"

namespace {

using namespace game;

class CaveInTheGame : public testsupport::AreaInTheGame {};

TEST_F(CaveInTheGame, TheThirdFloorsEntrancePlaysOnceAndWaitsWhileAQuestRuns) {
    StoryFlags[11] = 1;   // the water-shrine quest is running: the scene waits
    Through("海岸", 16, 1);
    ASSERT_EQ(AreaName, "洞窟3");
    ASSERT_EQ(CurrentScreenX, 1);
    ASSERT_EQ(CurrentScreenY, 7);
    const int startsBefore = ScriptStartCount;
    ASSERT_TRUE(Pass());
    EXPECT_EQ(EventRunning, 0);
    EXPECT_EQ(ScriptStartCount, startsBefore);
    EXPECT_EQ(StoryFlags[15], 0);

    StoryFlags[11] = 5;   // reported: no quest runs any more
    Through("洞窟3", 1, 7);   // out to the coast ...
    ASSERT_EQ(AreaName, "海岸");
    Through("海岸", 16, 1);   // ... and back in
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(EndLine(), 33);
    EXPECT_EQ(StoryFlags[15], 1);
    EXPECT_EQ(Actors[5].code, "zarb");
    EXPECT_EQ(Actors[6].code, "zalf");
    EXPECT_GT(PlayEventToItsEnd(400), 0);
    EXPECT_NE(Actors[5].code, "zarb");   // the pair has gone (the room's monsters may stand there now)
    EXPECT_NE(Actors[6].code, "zalf");
    EXPECT_FLOAT_EQ(ActorX[1], 220.0f);

    const int starts = ScriptStartCount;
    Through("洞窟3", 1, 7);
    Through("海岸", 16, 1);
    ASSERT_TRUE(Pass());
    EXPECT_EQ(EventRunning, 0);
    EXPECT_EQ(ScriptStartCount, starts);
}

TEST_F(CaveInTheGame, TheCrystalRoomShowsItsNoticeOnFootButNotAfterAWarp) {
    StoryFlags[15] = 1;
    Through("海岸", 16, 1);
    ASSERT_EQ(AreaName, "洞窟3");
    Enter(6, 4);
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(EndLine(), 3);
    EXPECT_EQ(ScriptLines[1].command, 2);
    EXPECT_EQ(StoryFlags[26], 1);
    EXPECT_GT(PlayEventToItsEnd(100), 0);

    StoryFlags[26] = 0;
    SkipEntryObject = 1;   // a warp put the party here
    const int starts = ScriptStartCount;
    Enter(6, 4);
    ASSERT_TRUE(Pass());
    EXPECT_EQ(EventRunning, 0);
    EXPECT_EQ(ScriptStartCount, starts);
    EXPECT_EQ(StoryFlags[26], 1);
}

TEST_F(CaveInTheGame, TheSirenWaitsForTheShellAndJoinsTheRosterWhenTouched) {
    Characters[static_cast<size_t>(CurrentCharacter)].equipBCategory = 14;
    Characters[static_cast<size_t>(CurrentCharacter)].equipBEntry = 13;
    Cast[37].status = 0;
    Through("海岸", 1, 1);
    ASSERT_EQ(AreaName, "洞窟1");
    Enter(3, 1);
    ASSERT_TRUE(Pass());
    EXPECT_EQ(Actors[5].code, MonsterKinds[14].code);
    EXPECT_EQ(Actors[5].state, 5);
    EXPECT_FLOAT_EQ(ActorX[5], 400.0f);
    EXPECT_FLOAT_EQ(ActorY[5], 280.0f);
    EXPECT_EQ(Actors[5].maxHp, 0);

    // Walk into her from the left.
    ActorX[1] = 300.0f;
    ActorY[1] = 280.0f;
    for (int i = 0; i < 200 && EventRunning == 0; ++i) ASSERT_TRUE(Pass({frontend::kVkRight}));
    ASSERT_EQ(EventRunning, 1);
    EXPECT_EQ(EndLine(), 8);
    EXPECT_EQ(ScriptLines[5].command, 210);
    EXPECT_EQ(ScriptLines[5].c, 8);
    EXPECT_EQ(Cast[37].status, kCastForHire);
    // The script plays to the roster, which opens on the companions.
    for (int i = 0; i < 600 && GameState != kStateRosterCompanion; ++i) ASSERT_TRUE(Pass());
    EXPECT_EQ(GameState, kStateRosterCompanion);

    // She is gone for good.
    Actors[5] = ActorRecord{};
    Enter(3, 1);
    EXPECT_EQ(Actors[5].state, 0);
}

TEST_F(CaveInTheGame, TheTunnelsEntranceShakesTheScreenAndPlaysOnce) {
    Through("北東の森", 10, 1);
    ASSERT_EQ(AreaName, "坑道");
    ASSERT_EQ(CurrentScreenX, 1);
    ASSERT_EQ(CurrentScreenY, 10);
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(EndLine(), 25);
    EXPECT_EQ(StoryFlags[18], 1);
    bool shook = false;
    for (int i = 0; i < 400 && EventRunning == 1; ++i) {
        Pass({frontend::kVkEnter});
        if (QuakeFrames == 10 || (ScriptPos == 12 && QuakeFrames > 0)) shook = true;
        Pass();
        if (QuakeFrames > 0) shook = true;
    }
    EXPECT_EQ(EventRunning, 0);
    EXPECT_TRUE(shook);

    const int starts = ScriptStartCount;
    Through("坑道", 1, 10);
    ASSERT_EQ(AreaName, "北東の森");
    Through("北東の森", 10, 1);
    ASSERT_TRUE(Pass());
    EXPECT_EQ(EventRunning, 0);
    EXPECT_EQ(ScriptStartCount, starts);
}

TEST_F(CaveInTheGame, TheWandererWaitsAtTheTunnelsFarEndUntilMet) {
    StoryFlags[18] = 1;
    StoryFlags[66] = 0;
    Through("北東の森", 10, 1);
    ASSERT_EQ(AreaName, "坑道");
    Enter(14, 1);
    ASSERT_TRUE(Pass());
    ASSERT_EQ(Actors[5].code, "pmit");
    EXPECT_FLOAT_EQ(ActorX[5], 500.0f);
    ActorX[1] = 400.0f;
    ActorY[1] = 290.0f;
    for (int i = 0; i < 200 && EventRunning == 0; ++i) ASSERT_TRUE(Pass({frontend::kVkRight}));
    ASSERT_EQ(EventRunning, 1);
    EXPECT_EQ(StoryFlags[66], 1);
    EXPECT_GT(PlayEventToItsEnd(600), 0);
    EXPECT_EQ(Actors[5].state, 0);   // she left (no monsters come in this room)

    Enter(13, 1);
    Enter(14, 1);
    ASSERT_TRUE(Pass());
    EXPECT_EQ(Actors[5].state, 0);
    EXPECT_EQ(Screens[14][1].maxMonsters, 0);
}

TEST_F(CaveInTheGame, TheStairsLeadToTheEarthShrineOnlyFromTheirLowestSteps) {
    StoryFlags[18] = 1;
    Through("北東の森", 10, 1);
    ASSERT_EQ(AreaName, "坑道");
    Screens[14][4].maxMonsters = 0;
    Screens[14][4].initialMonsters = 0;
    Enter(14, 4);
    // The fifth step (-120) keeps the leader in the tunnel ...
    ActorX[1] = 675.0f;
    ActorY[1] = 280.0f;
    for (int i = 0; i < 90; ++i) ASSERT_TRUE(Pass());
    EXPECT_EQ(AreaName, "坑道");
    EXPECT_EQ(CurrentScreenX, 14);
    EXPECT_NEAR(ActorZ[1] + ActorJumpZ[1], 120.0f, 1.0f);   // standing 120 pixels down
    // ... walking down onto the sixth (-144) takes the stairs to the shrine.
    for (int i = 0; i < 120 && AreaName == "坑道"; ++i) ASSERT_TRUE(Pass({frontend::kVkRight}));
    EXPECT_EQ(AreaName, "地神殿");
    EXPECT_EQ(CurrentScreenX, 1);
    EXPECT_EQ(CurrentScreenY, 5);
}

TEST_F(CaveInTheGame, TheTunnelsBossRoomHoldsOneIronAntLionAtEveryDifficulty) {
    StoryFlags[18] = 1;
    for (int difficulty = 0; difficulty <= 3; ++difficulty) {
        Difficulty = difficulty;
        plat::DeleteGameFile(MapStateFilePath("MP8"));   // the floor as on a first visit
        Through("北東の森", 10, 1);
        ASSERT_EQ(AreaName, "坑道");
        Enter(13, 4);
        ASSERT_TRUE(Pass());
        int monsters = 0;
        for (int slot = 5; slot <= 10; ++slot) {
            if (Actors[static_cast<size_t>(slot)].state != 0 && Actors[static_cast<size_t>(slot)].maxHp > 0) {
                ++monsters;
                EXPECT_EQ(Actors[static_cast<size_t>(slot)].code, "zmil") << difficulty;
            }
        }
        EXPECT_EQ(monsters, 1) << difficulty;
        Through("坑道", 1, 10);
    }
}

TEST_F(CaveInTheGame, DamagedStateFilesAreTreatedAsMissing) {
    Characters[static_cast<size_t>(CurrentCharacter)].level = 12;
    // Each floor with its lowest level for a level-12 leader and a screen of its first build's objects.
    struct Floor { const char* name; int id; int level; int x, y; } floors[] = {
        {"MP8", 8, 17, 8, 9}, {"MP9", 9, 35, 8, 2}, {"MP11", 11, 17, 7, 6},
        {"MP12", 12, 17, 4, 1}, {"MP13", 13, 17, 6, 3}, {"MP14", 14, 25, 9, 6},
    };
    for (const Floor& f : floors) {
        for (const char* bytes : {"garbage\r\n", "", "40,3,20\r\n", "3,3,20\r\n0,0,0\r\n250,1,510,280,0,0\r\n",
                                  "99999999999999999999,5,5\r\n"}) {
            SCOPED_TRACE(std::string(f.name) + " <" + bytes + ">");
            ASSERT_TRUE(plat::WriteGameFileAtomic(MapStateFilePath(f.name), std::string_view(bytes)));
            BuildMapSet(f.id);
            EXPECT_EQ(MinMonsterLevel, f.level);
            EXPECT_NE(Screens[f.x][f.y].objectCategory, 0);
        }
    }
}

// Random keys held on every floor, the event scenes included, never hang a pass or end the game.
TEST_F(CaveInTheGame, RandomKeysOnEveryFloorKeepTheGameRunning) {
    std::mt19937 rng(20261213u);
    std::uniform_int_distribution<int> pick(0, 8);
    constexpr int kKeys[] = {frontend::kVkLeft, frontend::kVkRight, frontend::kVkUp, frontend::kVkDown,
                             frontend::kVkEnter, 'Z', 'X', 'C', 32};
    struct Start { const char* area; int x, y; } starts[] = {
        {"北東の森", 10, 1}, {"北東の森", 10, 8}, {"海岸", 1, 1}, {"海岸", 5, 1}, {"海岸", 16, 1}, {"海岸", 20, 1},
    };
    testsupport::StderrWatch errors;
    for (const Start& s : starts) {
        SCOPED_TRACE(s.area);
        GameState = kStateField;
        PendingState = kStateField;
        EventRunning = 0;
        Actors[1].hp = Actors[1].maxHp;
        Through(s.area, s.x, s.y);
        for (int pass = 0; pass < 600; ++pass) {
            if (GameState != kStateField) break;   // a roster or a menu opened: the mash goes on elsewhere
            Actors[1].hp = std::max(Actors[1].hp, 1);
            ASSERT_TRUE(Pass({kKeys[pick(rng)], kKeys[pick(rng)]}));
            ASSERT_EQ(QuitRequest, 0);
        }
    }
    EXPECT_TRUE(testsupport::NoEmptyTechniqueName(errors.Take()));
}

}  // namespace
