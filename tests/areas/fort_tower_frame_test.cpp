// The wind fort and the tower of light in the running game, headless, driven by keys: the fort's
// approach scene, its notice and its wanderer; the tower entered by the menu's warp, climbed by
// touching each floor's warp item, dark until the darkness is lifted, and left at the top.
#include <gtest/gtest.h>

#include <string>

#include "areas/dungeons.h"
#include "area_frame_fixture.h"
#include "field/area_exits.h"
#include "field/map_sets.h"
#include "field/screen_edges.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "media/tint.h"
#include "menus/key_items.h"
#include "monsters/kind_table.h"
#include "party/actors.h"
#include "party/party_records.h"
#include "persist/game_start.h"
#include "script/event_script.h"
#include "shell/front_end_fixture.h"
#include "shell/main_loop.h"
#include "support/game_loop.h"

namespace {

using namespace game;

class FortAndTowerInTheGame : public testsupport::AreaInTheGame {
protected:
    // Puts item (19, entry) on the current room as an object lying there and walks the leader
    // onto it; returns once the area changed or after `limit` passes.
    void TouchFloorItem(int entry, int limit = 200) {
        ScreenRecord& s = CurrentScreen();
        s.objectCategory = 19;
        s.objectEntry = entry;
        s.objectX = 500;
        s.objectY = 280;
        s.rewardOnClear = 0;
        SkipEntryObject = 0;
        const std::string area = AreaName;
        Enter(CurrentScreenX, CurrentScreenY);
        for (int i = 0; i < limit && AreaName == area && CurrentScreen().objectCategory == 19; ++i) {
            ActorX[1] = 500.0f;
            ActorY[1] = 280.0f;
            ActorZ[1] = 0.0f;
            ASSERT_TRUE(Pass());
        }
    }
};

TEST_F(FortAndTowerInTheGame, TheApproachPlaysOnceAtTheForestGateAndLeavesThePartyWhereThePairStood) {
    StoryFlags[10] = 5;
    StoryFlags[11] = 0;
    StoryFlags[12] = 0;
    StoryFlags[13] = 5;
    StoryFlags[19] = 0;
    Through("南西の森", 1, 6);
    ASSERT_EQ(AreaName, "風の砦");
    ASSERT_EQ(CurrentScreenX, 19);
    ASSERT_EQ(CurrentScreenY, 7);
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(EndLine(), 19);
    EXPECT_EQ(StoryFlags[19], 1);   // written when the scene is queued
    EXPECT_EQ(Actors[5].code, "zarb");
    EXPECT_FLOAT_EQ(ActorX[5], 850.0f);
    EXPECT_FLOAT_EQ(ActorY[5], 280.0f);
    EXPECT_EQ(Actors[6].code, "zalf");
    EXPECT_FLOAT_EQ(ActorX[6], 780.0f);
    EXPECT_FLOAT_EQ(ActorY[6], 300.0f);
    EXPECT_GT(PlayEventToItsEnd(400), 0);
    EXPECT_FLOAT_EQ(ActorX[1], 820.0f);
    EXPECT_FLOAT_EQ(ActorY[1], 290.0f);
    EXPECT_FLOAT_EQ(ActorX[4], 810.0f);
    EXPECT_FLOAT_EQ(ActorY[4], 280.0f);
    EXPECT_NE(Actors[5].code, "zarb");   // the pair has gone
    EXPECT_NE(Actors[6].code, "zalf");

    const int starts = ScriptStartCount;
    Through("風の砦", 19, 7);
    ASSERT_EQ(AreaName, "南西の森");
    Through("南西の森", 1, 6);
    ASSERT_TRUE(Pass());
    EXPECT_EQ(EventRunning, 0);
    EXPECT_EQ(ScriptStartCount, starts);
}

TEST_F(FortAndTowerInTheGame, TheFortsAreaExitsLeadToTheWindShrineAndTheForest) {
    StoryFlags[19] = 1;
    struct Case { int x, y; const char* area; int tx, ty; } cases[] = {
        {1, 1, "風神殿", 1, 4}, {19, 1, "風神殿", 17, 4}, {19, 7, "南西の森", 1, 6},
    };
    for (const Case& c : cases) {
        Through("南西の森", 1, 6);
        ASSERT_EQ(AreaName, "風の砦");
        Through("風の砦", c.x, c.y);
        EXPECT_EQ(AreaName, c.area) << c.x << "," << c.y;
        EXPECT_EQ(CurrentScreenX, c.tx) << c.x << "," << c.y;
        EXPECT_EQ(CurrentScreenY, c.ty) << c.x << "," << c.y;
        ASSERT_TRUE(Pass());
    }
}

TEST_F(FortAndTowerInTheGame, TheApproachWaitsWhileAnElementalQuestRuns) {
    StoryFlags[19] = 0;
    StoryFlags[11] = 2;
    const int starts = ScriptStartCount;
    Through("南西の森", 1, 6);
    ASSERT_EQ(AreaName, "風の砦");
    ASSERT_TRUE(Pass());
    EXPECT_EQ(EventRunning, 0);
    EXPECT_EQ(ScriptStartCount, starts);
    EXPECT_EQ(StoryFlags[19], 0);
}

TEST_F(FortAndTowerInTheGame, TheCrystalRoomShowsItsNoticeOnFootOnly) {
    StoryFlags[19] = 1;
    Through("南西の森", 1, 6);
    ASSERT_EQ(AreaName, "風の砦");
    SkipEntryObject = 1;   // arrived by the crystal's warp
    const int starts = ScriptStartCount;
    Enter(3, 4);
    ASSERT_TRUE(Pass());
    EXPECT_EQ(EventRunning, 0);
    EXPECT_EQ(ScriptStartCount, starts);

    for (int visit = 0; visit < 2; ++visit) {
        ActorX[1] = 150.0f;   // walked in from the left, away from the crystal
        ActorY[1] = 280.0f;
        Enter(3, 4);
        EXPECT_EQ(EventRunning, 1) << visit;
        EXPECT_EQ(EndLine(), 3);
        EXPECT_EQ(ScriptLines[1].command, 2);
        EXPECT_GT(PlayEventToItsEnd(100), 0);
    }
}

TEST_F(FortAndTowerInTheGame, TheWandererStandsAtTheSouthEndUntilMet) {
    StoryFlags[19] = 1;
    StoryFlags[68] = 0;
    Through("南西の森", 1, 6);
    Enter(13, 10);
    ASSERT_TRUE(Pass());
    EXPECT_EQ(Actors[5].code, MonsterKinds[25].code);
    EXPECT_EQ(Actors[5].code, "pmit");
    EXPECT_FLOAT_EQ(ActorX[5], 500.0f);
    EXPECT_FLOAT_EQ(ActorY[5], 290.0f);
    EXPECT_EQ(Actors[5].maxHp, 0);

    ActorX[1] = 400.0f;
    ActorY[1] = 290.0f;
    for (int i = 0; i < 200 && EventRunning == 0; ++i) ASSERT_TRUE(Pass({frontend::kVkRight}));
    ASSERT_EQ(EventRunning, 1);
    EXPECT_EQ(StoryFlags[68], 1);
    EXPECT_GT(PlayEventToItsEnd(400), 0);

    Enter(13, 10);
    ASSERT_TRUE(Pass());
    EXPECT_EQ(Actors[5].state, 0);   // no one stands there any more
    EXPECT_EQ(EventRunning, 0);
}

TEST_F(FortAndTowerInTheGame, TheTowerIsClimbedFloorByFloorAndLeftAtTheTop) {
    WarpToTowerOfLight();
    ASSERT_TRUE(Pass());
    ASSERT_EQ(AreaName, "光の塔");
    EXPECT_GE(MapSetMaxX, 4);
    EXPECT_TRUE(CurrentScreenX >= 1 && CurrentScreenX <= MapSetMaxX);
    EXPECT_EQ(CurrentScreen().title, "光の塔　1階");
    const char* const floors[] = {"光の塔2", "光の塔3", "光の塔4", "光の塔5", "光の塔6", "光の塔7"};
    for (const char* next : floors) {
        TouchFloorItem(5);
        ASSERT_EQ(AreaName, next);
        // Both switches start again from the new floor's own values.
        const bool dark = AreaName == "光の塔2" || AreaName == "光の塔4" || AreaName == "光の塔6";
        const bool hidden = AreaName == "光の塔3" || AreaName == "光の塔4" || AreaName == "光の塔7";
        EXPECT_EQ(TowerFloorFlagB, dark ? -1 : 0) << next;
        EXPECT_EQ(TowerFloorFlagA, hidden ? -1 : 0) << next;
        EXPECT_TRUE(CurrentScreenX >= 1 && CurrentScreenX <= MapSetMaxX) << next;
        EXPECT_NEAR(ActorX[1], 500.0f, 1.0f) << next;   // the leader keeps its spot on the screen
    }
    TouchFloorItem(5);
    EXPECT_EQ(AreaName, "キャンプ");
    EXPECT_EQ(CurrentScreenX, 2);
    EXPECT_EQ(CurrentScreenY, 3);
    EXPECT_EQ(TowerFloorFlagA, 0);
    EXPECT_EQ(TowerFloorFlagB, 0);
}

TEST_F(FortAndTowerInTheGame, DarkRoomsLightUpOnlyAfterTheLampIsTouchedAndAnotherRoomEntered) {
    WarpToTowerOfLight();
    ASSERT_TRUE(Pass());
    TouchFloorItem(5);
    ASSERT_EQ(AreaName, "光の塔2");
    ASSERT_TRUE(Pass());
    // The lighting of the room (what the fade-in leads to).
    EXPECT_EQ(FadeToColor, 0x111111);
    EXPECT_EQ(FadeToColor2, 0x666666);

    TouchFloorItem(8);
    EXPECT_EQ(TowerFloorFlagB, 0);
    EXPECT_EQ(CurrentScreen().objectCategory, 0);
    EXPECT_EQ(FadeToColor, 0x111111);
    const int x = CurrentScreenX, y = CurrentScreenY;
    // The room stays dark until another is entered.
    const ScreenRecord& here = CurrentScreen();
    const int nx = here.exitRight == 1 ? x + 1 : here.exitLeft == 1 ? x - 1 : x;
    const int ny = nx != x ? y : (here.exitDown == 1 ? y + 1 : y - 1);
    Enter(nx, ny);
    ASSERT_TRUE(Pass());
    EXPECT_EQ(FadeToColor, 0xFFFFFF);
    EXPECT_EQ(FadeToColor2, 0xFFFFFF);
}

}  // namespace
