// The demon shrine in the running game, headless, driven by keys: the fall through the earth
// shrine's hole, the restock on arrival, the entrance wraith's talk and the exchange's warp back.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "areas/demon_shrine.h"
#include "area_frame_fixture.h"
#include "field/map_sets.h"
#include "field/screen_edges.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "menus/cast.h"
#include "monsters/kind_table.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "persist/game_start.h"
#include "platform/input.h"
#include "script/event_script.h"
#include "shell/front_end_fixture.h"
#include "shell/main_loop.h"
#include "support/game_loop.h"

namespace {

using namespace game;

class DemonShrineInTheGame : public testsupport::AreaInTheGame {
protected:
    // Drops through the hole of the earth shrine's third floor: the leader stands over the pit of
    // (8,3) and falls until the area changes.
    void FallIntoTheShrine() {
        BuildMapSet(19);
        LeaveScreen();
        CurrentScreenX = 8;
        CurrentScreenY = 3;
        EnterScreen(0);
        for (int slot = 5; slot <= 10; ++slot) Actors[static_cast<size_t>(slot)].state = 0;
        ActorX[1] = 510.0f;
        ActorY[1] = 280.0f;
        for (int i = 0; i < 400 && AreaName != "魔神殿"; ++i) ASSERT_TRUE(Pass());
        ASSERT_EQ(AreaName, "魔神殿");
    }
    // Walks the leader into the wraith in slot 8 from its left.
    void WalkIntoTheWraith() {
        ActorX[1] = ActorX[8] - 90.0f;
        ActorY[1] = ActorY[8];
        ActorZ[1] = 0.0f;
        for (int i = 0; i < 200 && EventRunning == 0; ++i) ASSERT_TRUE(Pass({frontend::kVkRight}));
    }
    static int CountRewards(int category, int entry) {
        int n = 0;
        for (int x = 1; x <= 15; ++x) {
            for (int y = 1; y <= 20; ++y) {
                const ScreenRecord& s = Screens[x][y];
                if (s.objectCategory == category && s.objectEntry == entry && s.rewardOnClear == 1) ++n;
            }
        }
        return n;
    }
};

TEST_F(DemonShrineInTheGame, TheFallLandsOnTheEntranceWhereTheWraithTalks) {
    FallIntoTheShrine();
    EXPECT_EQ(CurrentScreenX, 8);
    EXPECT_EQ(CurrentScreenY, 13);
    EXPECT_FLOAT_EQ(ActorX[1], 510.0f);
    EXPECT_FLOAT_EQ(ActorY[1], 230.0f);
    EXPECT_LT(ActorZ[1] + ActorJumpZ[1], -600.0f) << ActorZ[1] << " " << ActorJumpZ[1];   // dropping in from above
    // The restock ran on arrival.
    EXPECT_EQ(CountRewards(15, 2), 6);
    EXPECT_EQ(CountRewards(18, 14), 16);
    for (auto [x, y] : {std::pair{13, 18}, {15, 13}, {1, 13}, {8, 17}, {2, 19}, {2, 8}, {3, 6}, {10, 16}, {13, 16},
                        {3, 17}, {4, 19}}) {
        EXPECT_EQ(Screens[x][y].respawnCountdown, 0) << x << "," << y;
    }
    EXPECT_EQ(EventRunning, 0);   // the entry starts nothing
    // The wraith stands in slot 8.
    EXPECT_EQ(Actors[8].code, "zwra");
    EXPECT_FLOAT_EQ(ActorX[8], 700.0f);
    EXPECT_FLOAT_EQ(ActorY[8], 300.0f);
    for (int i = 0; i < 120; ++i) ASSERT_TRUE(Pass());   // the leader lands
    EXPECT_GE(ActorZ[1], -1.0f);

    WalkIntoTheWraith();
    ASSERT_EQ(EventRunning, 1);
    EXPECT_EQ(EndLine(), 6);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(ScriptLines[static_cast<size_t>(i)].name, "damF1") << i;
    EXPECT_GT(PlayEventToItsEnd(300), 4);
    EXPECT_EQ(EventRunning, 0);
    EXPECT_EQ(AreaName, "魔神殿");
}

TEST_F(DemonShrineInTheGame, TheExchangeTakesTenGivesItsGiftAndSendsTheLeaderBack) {
    FallIntoTheShrine();
    for (int i = 0; i < 120; ++i) ASSERT_TRUE(Pass());
    Items[18][14].owned = 25;
    Items[15][15].owned = 0;
    Cast[8].status = 0;
    StoryFlags[81] = 0;
    LeaveScreen();
    CurrentScreenX = 12;
    CurrentScreenY = 8;
    EnterScreen(0);
    ASSERT_TRUE(Pass());
    ASSERT_EQ(Actors[8].code, "zwra");
    EXPECT_FLOAT_EQ(ActorX[8], 500.0f);
    Screens[15][10].objectCategory = 0;   // one reward taken on the way

    WalkIntoTheWraith();
    ASSERT_EQ(EventRunning, 1);
    // Everything changed when the scene was written, before its lines play.
    EXPECT_EQ(Items[18][14].owned, 15);
    EXPECT_EQ(StoryFlags[81], 1);
    EXPECT_EQ(Cast[8].status, kCastForHire);
    EXPECT_EQ(EndLine(), 12);
    EXPECT_EQ(Screens[15][10].objectCategory, 18);

    EXPECT_GT(PlayEventToItsEnd(200), 0);
    EXPECT_EQ(EventRunning, 0);
    EXPECT_EQ(AreaName, "魔神殿");
    EXPECT_EQ(CurrentScreenX, 8);
    EXPECT_EQ(CurrentScreenY, 13);
    EXPECT_EQ(Items[15][15].owned, 1);
    EXPECT_EQ(Items[18][14].owned, 15);
}

// Without the room's pictures and the narrator's face the shrine is built, entered and talked in
// all the same.
class DemonShrineWithoutPictures : public testsupport::GameLoopFixture {
protected:
    DemonShrineWithoutPictures() : GameLoopFixture(testsupport::FixtureOptions{true, true, true}) {}
};

TEST_F(DemonShrineWithoutPictures, TheRoomIsEnteredAndTheWraithTalksWithoutThem) {
    for (const char* file : {"data/bcag/cgb/ZI-sinM1.bak", "data/bcag/cgb/SH-sinM1.bak", "data/qlcg/ch2/damF1.qas"}) {
        ASSERT_EQ(std::remove((programFolder() + "/" + file).c_str()), 0) << file;
    }
    ASSERT_TRUE(StartGame());
    CurrentCharacter = 1;
    Characters[1].level = 30;
    BuildMapSet(44);
    CurrentScreenX = 8;
    CurrentScreenY = 13;
    ActorX[1] = 300;
    ActorY[1] = 300;
    EnterScreen(0);
    PendingState = kStateField;
    ASSERT_TRUE(Pass());
    ASSERT_EQ(GameState, kStateField);
    EXPECT_EQ(Actors[8].code, "zwra");
    DispatchAreaEvent(8);
    ASSERT_EQ(EventRunning, 1);
    int passes = 0;
    for (; passes < 600 && EventRunning == 1; ++passes) {
        ASSERT_TRUE(Pass({plat::kVkEnter}));
        ASSERT_TRUE(Pass());
    }
    EXPECT_EQ(EventRunning, 0);
    EXPECT_EQ(QuitRequest, 0);
}

}  // namespace
