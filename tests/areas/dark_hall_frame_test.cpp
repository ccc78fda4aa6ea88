// The dark hall in the running game, headless, driven by keys: the first visit's steps from the
// arrival to the minotaur, the return on a later chapter, and the second visit's chain out to the
// camp.
#include <gtest/gtest.h>

#include <string>

#include "area_frame_fixture.h"
#include "field/area_exits.h"
#include "field/map_sets.h"
#include "field/screen_edges.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "media/field_background.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "persist/game_start.h"
#include "persist/map_state.h"
#include "platform/files.h"
#include "script/event_script.h"
#include "shell/front_end_fixture.h"
#include "shell/main_loop.h"
#include "support/game_loop.h"

namespace {

using namespace game;

class DarkHallInTheGame : public testsupport::AreaInTheGame {
protected:
    // Walks into the hall from the tunnel's far end: the area exit builds the hall and enters it.
    void IntoTheHall() {
        AreaName = "坑道2";
        CurrentScreenX = 9;
        CurrentScreenY = 7;
        LeaveScreen();
        TakeAreaExit(0);
    }
    static void ExpectEmptyHall() {
        for (int x = 1; x <= 13; ++x) {
            for (int y = 1; y <= 5; ++y) {
                const ScreenRecord& s = Screens[static_cast<size_t>(x)][static_cast<size_t>(y)];
                EXPECT_EQ(s.music, "valb") << x << "," << y;
                EXPECT_EQ(s.maxMonsters, 0) << x << "," << y;
                EXPECT_EQ(s.initialMonsters, 0) << x << "," << y;
            }
        }
    }
};

TEST_F(DarkHallInTheGame, TheFirstVisitFollowsThePairToTheMinotaur) {
    StoryFlags[3] = 0;
    StoryFlags[7] = 0;
    StoryFlags[8] = 0;
    IntoTheHall();
    ASSERT_EQ(AreaName, "闇の間");
    ASSERT_EQ(CurrentScreenX, 1);
    ASSERT_EQ(CurrentScreenY, 4);
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(EndLine(), 23);
    EXPECT_EQ(StoryFlags[8], 1);
    EXPECT_EQ(Screens[5][3].respawnCountdown, 0);
    EXPECT_EQ(Screens[11][3].respawnCountdown, 0);
    EXPECT_GT(PlayEventToItsEnd(600), 0);
    EXPECT_FLOAT_EQ(ActorX[1], 220.0f);
    EXPECT_FLOAT_EQ(ActorY[1], 290.0f);

    Enter(11, 3);
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(StoryFlags[8], 2);
    EXPECT_GT(PlayEventToItsEnd(600), 0);

    Enter(13, 3);
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(StoryFlags[8], 3);
    ExpectEmptyHall();
    EXPECT_GT(PlayEventToItsEnd(1200), 0);
    EXPECT_EQ(CurrentScreenX, 12);
    EXPECT_EQ(CurrentScreenY, 3);
    EXPECT_FLOAT_EQ(ActorX[1], 820.0f);
    EXPECT_FLOAT_EQ(ActorY[1], 290.0f);

    Enter(8, 1);
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(StoryFlags[8], 4);
    EXPECT_GT(PlayEventToItsEnd(800), 0);

    Enter(5, 3);
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(StoryFlags[8], 5);
    EXPECT_EQ(StoryFlags[9], 4);
    int shakes = 0;
    bool shaking = false;
    for (int i = 0; i < 1200 && EventRunning == 1; ++i) {
        Pass(i % 2 == 0 ? std::initializer_list<int>{frontend::kVkEnter} : std::initializer_list<int>{});
        if (QuakeFrames > 0 && !shaking) ++shakes;
        shaking = QuakeFrames > 0;
    }
    EXPECT_EQ(EventRunning, 0);
    EXPECT_EQ(shakes, 2);   // the ground shakes twice

    // Built again, the hall stays empty and dark; only a necromancer may stand in a room.
    BuildMapSet(35);
    for (int x = 1; x <= 13; ++x) {
        for (int y = 1; y <= 5; ++y) {
            const ScreenRecord& s = Screens[static_cast<size_t>(x)][static_cast<size_t>(y)];
            EXPECT_EQ(s.music, "valb");
            if (s.bossKind != 33) {
                EXPECT_EQ(s.maxMonsters, 0) << x << "," << y;
                EXPECT_EQ(s.initialMonsters, 0) << x << "," << y;
            }
        }
    }

    Enter(1, 4);
    ASSERT_EQ(EventRunning, 1);
    EXPECT_EQ(StoryFlags[8], 6);
    EXPECT_EQ(Actors[5].name, "ミノタウロス");
    EXPECT_GT(Actors[5].maxHp, 0);
    EXPECT_FLOAT_EQ(ActorX[5], 610.0f);
    EXPECT_FLOAT_EQ(ActorY[5], 300.0f);
    const ScreenRecord& entrance = Screens[1][4];
    EXPECT_EQ(entrance.initialMonsters, 1);
    EXPECT_EQ(entrance.maxMonsters, 1);
    EXPECT_EQ(entrance.bossMark, -1);
    EXPECT_EQ(entrance.eventWhenCleared, 1);
    EXPECT_EQ(BossPhase, 2);
    EXPECT_GT(PlayEventToItsEnd(300), 0);

    // The minotaur falls: the cleared screen plays the victory and the room stays empty.
    const int starts = ScriptStartCount;
    Actors[5].hp = 0;
    Actors[5].state = 0;
    for (int i = 0; i < 10 && ScriptStartCount == starts; ++i) ASSERT_TRUE(Pass());
    EXPECT_EQ(ScriptStartCount, starts + 1);
    EXPECT_EQ(EndLine(), 3);   // leader 8: the wait and the victory pose
    EXPECT_EQ(ScriptLines[2].name, "laswin1");
    EXPECT_EQ(entrance.initialMonsters, 0);
    EXPECT_EQ(entrance.maxMonsters, 0);
    EXPECT_EQ(entrance.monstersLeft, 0);
    EXPECT_GT(PlayEventToItsEnd(400), 0);
}

TEST_F(DarkHallInTheGame, OnALaterChapterTheEntrancePlaysOnlyTheReturn) {
    StoryFlags[3] = 2;
    StoryFlags[8] = 0;
    IntoTheHall();
    ASSERT_EQ(AreaName, "闇の間");
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(EndLine(), 19);
    EXPECT_EQ(StoryFlags[3], 4);
    EXPECT_EQ(StoryFlags[8], 0);
    EXPECT_GT(PlayEventToItsEnd(400), 0);

    // The arrival waits for the next entry.
    Enter(1, 4);
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(EndLine(), 23);
    EXPECT_EQ(StoryFlags[8], 1);
    EXPECT_GT(PlayEventToItsEnd(400), 0);
}

TEST_F(DarkHallInTheGame, TheSecondVisitEndsAtTheCampWithTheFinaleOpen) {
    CurrentCharacter = 1;
    SetupActiveCharacter();
    ASSERT_EQ(Actors[1].code, "tia");
    StoryFlags[3] = 2;
    StoryFlags[7] = 0;
    StoryFlags[8] = 7;
    StoryFlags[9] = 5;
    StoryFlags[51] = 2;
    IntoTheHall();
    ASSERT_EQ(AreaName, "闇の間");
    ASSERT_EQ(StoryFlags[3], 4);   // the return scene on the way in
    ASSERT_GT(PlayEventToItsEnd(400), 0);
    StoryFlags[3] = 2;
    plat::DeleteGameFile(MapStateFilePath("MP35"));

    Enter(13, 3);
    ASSERT_EQ(EventRunning, 1);
    EXPECT_EQ(EndLine(), 122);
    EXPECT_EQ(StoryFlags[3], 5);
    EXPECT_EQ(StoryFlags[8], 5);

    // Play until scene 20 has taken over at the camp's black screen.
    for (int i = 0; i < 4000 && AreaName != "キャンプ"; ++i) {
        Pass({frontend::kVkEnter});
        Pass();
    }
    ASSERT_EQ(AreaName, "キャンプ");
    EXPECT_EQ(EndLine(), 72);
    EXPECT_EQ(EventRunning, 1);
    // Then until scene 21 is queued: its flags are written before its first line.
    for (int i = 0; i < 4000 && StoryFlags[7] == 0; ++i) {
        Pass({frontend::kVkEnter});
        Pass();
    }
    ASSERT_EQ(StoryFlags[7], 1);
    EXPECT_EQ(EndLine(), 66);
    EXPECT_EQ(ScriptLines[1].c, 2);   // the saved time of day
    EXPECT_EQ(StoryFlags[1], 1);
    EXPECT_EQ(StoryFlags[2], 2);
    EXPECT_EQ(StoryFlags[8], 7);
    EXPECT_EQ(Screens[1][3].objectCategory, 14);
    EXPECT_EQ(Screens[1][3].objectEntry, 20);
    EXPECT_GT(PlayEventToItsEnd(3000), 0);
    EXPECT_EQ(CurrentScreenX, 0);
    EXPECT_EQ(CurrentScreenY, 3);
    EXPECT_EQ(plat::GameFileExists(MapStateFilePath("MP35")), plat::Found::No);   // the hall's state was not saved
}

}  // namespace
