// The earth shrine's event rules, on-entry actors and scenes: called directly for each rule, and
// in the running game for the entry from the mine tunnel.
#include "areas/earth_shrine.h"

#include <gtest/gtest.h>

#include <string>

#include "areas/elemental_shrines.h"
#include "field/area_exits.h"
#include "field/map_sets.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "media/sound.h"
#include "menus/item_popup.h"
#include "monsters/kind_table.h"
#include "party/actors.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "script/event_script.h"
#include "shell/front_end_fixture.h"
#include "support/game_fixture.h"

using namespace game;

namespace {

// The line holding the end marker.
int EndLine() {
    for (int i = 1; i < kScriptLineCount; ++i) {
        if (ScriptLines[static_cast<size_t>(i)].command == 0) return i;
    }
    return -1;
}

bool SoundCached(int channel, const std::string& name) {
    for (const std::string& n : SoundNames[static_cast<size_t>(channel)]) {
        if (n == name) return true;
    }
    return false;
}

class EarthShrineRules : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        CurrentCharacter = 1;
        Characters[1].level = 10;
        Actors[1].code = "ptia";
        Difficulty = 1;
    }
    // Builds the floor and stands on (x, y) with the entry's actors placed.
    static void StandOn(int set, int x, int y) {
        BuildMapSet(set);
        CurrentScreenX = x;
        CurrentScreenY = y;
        EarthShrineSpawnActors();
    }
    static void Check(int trigger) {
        EventNotFired = 0;
        ScriptLines.fill(ScriptLineRecord{});
        ScriptLines[1].command = 99;   // a stale line that a rule without a scene must not replace
        EarthShrineEventCheck(trigger);
    }
};

TEST_F(EarthShrineRules, TheEntranceStartsTheQuestOnceAndRefusesWhileAnotherRuns) {
    StandOn(17, 1, 5);
    struct Case { int leader; int otherQuest; int flag13; const char* what; int end; int after13; } cases[] = {
        {1, 0, 0, "start", 36, 1},      // 32 lines, TIAL's motion, message, motion
        {6, 0, 0, "start", 33, 1},      // REST says nothing
        {7, 0, 0, "start", 35, 1},
        {1, 2, 0, "refusal", 7, 0},     // motion, two messages, motion, close, wait
        {8, 2, 0, "refusal", 3, 0},     // only the close and the wait
        {3, 4, 1, "refusal", 5, 1},     // another quest cleared but not reported still blocks
        {2, 0, 1, "none", 0, 1},
        {2, 2, 5, "none", 0, 5},        // this quest reported: nothing to refuse
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << " leader " << c.leader);
        CurrentCharacter = c.leader;
        StoryFlags[11] = c.otherQuest;
        StoryFlags[13] = c.flag13;
        StoryFlags[18] = 0;
        Check(0);
        EXPECT_EQ(StoryFlags[13], c.after13);
        if (std::string(c.what) == "none") {
            EXPECT_EQ(EventNotFired, -1);
            continue;
        }
        EXPECT_EQ(EventNotFired, 0);
        EXPECT_EQ(EndLine(), c.end);
        if (std::string(c.what) == "start") {
            EXPECT_EQ(StoryFlags[18], 1);
            EXPECT_EQ(ScriptLines[1].name, "alfF2");
            EXPECT_EQ(ScriptLines[26].command, 200);
            EXPECT_EQ(ScriptLines[30].command, 206);
            EXPECT_EQ(ScriptLines[30].a, 220);
            EXPECT_EQ(Actors[5].name, "アリーチェ");
            EXPECT_EQ(Actors[6].name, "アルフ");
        } else {
            EXPECT_EQ(StoryFlags[18], 0);
            EXPECT_EQ(ScriptLines[c.end - 2].command, -2);
            EXPECT_EQ(ScriptLines[c.end - 1].a, 30);
        }
    }
}

TEST_F(EarthShrineRules, TheCrystalGivesTheKeyOnceWithoutAScript) {
    StandOn(19, 1, 3);
    EXPECT_EQ(Actors[8].name, "台座クリスタル");
    EXPECT_EQ(ActorX[8], 512);
    EXPECT_EQ(ActorY[8], 270);
    Check(8);
    EXPECT_EQ(StoryFlags[32], 1);
    EXPECT_EQ(Items[17][24].owned, 1);
    EXPECT_EQ(ItemPopupTimer, 300);
    EXPECT_EQ(EventNotFired, -1);
    EXPECT_EQ(ScriptLines[1].command, 99);
    ItemPopupTimer = 0;
    Check(8);
    EXPECT_EQ(Items[17][24].owned, 1);
    EXPECT_EQ(ItemPopupTimer, 0);
    EXPECT_EQ(EventNotFired, -1);
}

TEST_F(EarthShrineRules, TheAltarRoomClosesARunningQuestOnly) {
    StandOn(19, 1, 3);
    for (int flag : {0, 4, 5}) {
        StoryFlags[13] = flag;
        Check(0);
        EXPECT_EQ(EventNotFired, -1) << flag;
        EXPECT_EQ(StoryFlags[13], flag);
    }
    StoryFlags[13] = 2;
    StoryFlags[5] = 1;
    Check(0);
    EXPECT_EQ(EventNotFired, 0);
    EXPECT_EQ(StoryFlags[13], 4);
    EXPECT_EQ(StoryFlags[5], 2);
    EXPECT_EQ(EndLine(), 56);   // the earth shrine cleared second
    EXPECT_EQ(ScriptLines[1].name, "ariF1");
}

TEST_F(EarthShrineRules, TheKeyOpensTheSealedDoorForGood) {
    StoryFlags[33] = 0;
    StandOn(17, 4, 5);
    ASSERT_EQ(Actors[5].name, "扉");
    EXPECT_EQ(ActorX[5], 512);
    EXPECT_EQ(ActorY[5], 100);
    EXPECT_EQ(ActorZ[5], 0);
    ASSERT_GT(Actors[5].state, 0);

    Items[18][11].owned = 0;   // without the key nothing happens
    Check(5);
    EXPECT_EQ(EventNotFired, -1);
    EXPECT_EQ(StoryFlags[33], 0);
    EXPECT_GT(Actors[5].state, 0);

    Items[18][11].owned = 1;
    MinMonsterLevel = 33;   // saved with the floor and read back by its rebuild
    Check(5);
    EXPECT_EQ(EventNotFired, 0);
    EXPECT_EQ(StoryFlags[33], 1);
    EXPECT_EQ(Actors[5].state, 0);
    EXPECT_TRUE(SoundCached(0, "\\data\\def\\dl1"));
    EXPECT_EQ(MinMonsterLevel, 33);
    EXPECT_EQ(Screens[4][5].exitUp, 1);   // the back edge is open in this same frame
    EXPECT_EQ(Items[18][11].owned, 0);
    for (int line = 0; line <= 5; ++line) EXPECT_EQ(ScriptLines[static_cast<size_t>(line)].command, 0) << line;

    // Entering again places no door, and touching the spot does nothing more.
    Actors[5] = ActorRecord{};
    EarthShrineSpawnActors();
    EXPECT_EQ(Actors[5].state, 0);
    Items[18][11].owned = 1;
    Check(5);
    EXPECT_EQ(EventNotFired, -1);
    EXPECT_EQ(Items[18][11].owned, 1);
}

TEST_F(EarthShrineRules, TheNoticeTheBossIntroductionAndTheDigSite) {
    StandOn(17, 1, 9);
    SkipEntryObject = 1;   // arrived by a warp: no notice, but it counts as seen
    Check(0);
    EXPECT_EQ(EventNotFired, -1);
    EXPECT_EQ(StoryFlags[28], 1);
    SkipEntryObject = 0;
    StoryFlags[28] = 0;
    Check(0);
    EXPECT_EQ(EventNotFired, 0);
    EXPECT_EQ(ScriptLines[1].name, "damF1");
    EXPECT_EQ(EndLine(), 3);
    EXPECT_EQ(StoryFlags[28], 1);

    StoryFlags[38] = 0;
    StandOn(19, 2, 3);
    Actors[5].code = "zhip";
    Check(0);
    EXPECT_EQ(StoryFlags[38], 1);
    EXPECT_EQ(ActorZ[5], -3000);
    EXPECT_EQ(EndLine(), 13);
    EXPECT_EQ(ScriptLines[4].name, "gear");
    EXPECT_EQ(ScriptLines[5].name, "ptiacomB1");
    EXPECT_EQ(ScriptLines[11].name, "zhipwaz3");
    EXPECT_EQ(ScriptLines[11].c, 5);
    EXPECT_EQ(ScriptLines[12].command, 18);
    Check(0);
    EXPECT_EQ(EventNotFired, -1);   // once only

    StandOn(17, 6, 1);
    Check(7);
    EXPECT_EQ(EventNotFired, -1);   // no rule for another slot
}

TEST_F(EarthShrineRules, EveryTriggerOnEveryScreenStaysInsideTheScriptBuffer) {
    for (int set : {17, 18, 19}) {
        BuildMapSet(set);
        for (int x = 0; x <= 12; ++x) {
            for (int y = 0; y <= 10; ++y) {
                for (int trigger : {-2, 0, 5, 6, 8, 15}) {
                    CurrentScreenX = x;
                    CurrentScreenY = y;
                    EarthShrineSpawnActors();
                    StoryFlags[13] = 1;
                    StoryFlags[33] = 0;
                    StoryFlags[38] = 0;
                    StoryFlags[32] = 0;
                    Items[18][11].owned = 1;
                    ASSERT_NO_THROW(Check(trigger)) << set << " " << x << "," << y << " " << trigger;
                    if (EventNotFired != -1) { EXPECT_GT(EndLine(), 0); }
                    if (AreaName != (set == 17 ? "地神殿" : set == 18 ? "地神殿2" : "地神殿3")) BuildMapSet(set);
                }
            }
        }
    }
}

// In the running game: the mine tunnel's exit at (14,4) into the shrine's entrance.
class EarthShrineInTheGame : public frontend::FrontEnd {
protected:
    void NewGame() {
        StartAtTitle();
        Pass({frontend::kVkEnter});
        testsupport::SkipNewGameOpening();
        Passes(40);
    }
    // From the mine tunnel's far end into 地神殿 (1,5), one pass played.
    void EnterFromTheTunnel() {
        AreaName = "坑道";
        CurrentScreenX = 14;
        CurrentScreenY = 4;
        TakeAreaExit(0);
        Pass();
    }
};

TEST_F(EarthShrineInTheGame, TheEntranceStartsTheQuestRefusesOrStaysQuiet) {
    NewGame();
    StoryFlags[13] = 0;
    EnterFromTheTunnel();
    EXPECT_EQ(AreaName, "地神殿");
    EXPECT_EQ(CurrentScreenX, 1);
    EXPECT_EQ(CurrentScreenY, 5);
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(StoryFlags[13], 1);
    EXPECT_EQ(StoryFlags[18], 1);
    EXPECT_EQ(ScriptLines[1].name, "alfF2");
    EXPECT_EQ(Actors[5].name, "アリーチェ");
    for (int i = 0; i < 400 && EventRunning == 1; ++i) {
        Pass({frontend::kVkEnter});
        Pass();
    }
    EXPECT_EQ(EventRunning, 0);

    // While the water quest runs, every entry refuses.
    StoryFlags[13] = 0;
    StoryFlags[11] = 2;
    for (int entry = 0; entry < 2; ++entry) {
        EnterFromTheTunnel();
        ASSERT_EQ(AreaName, "地神殿");
        EXPECT_EQ(EventRunning, 1) << entry;
        EXPECT_EQ(StoryFlags[13], 0);
        const int end = EndLine();
        EXPECT_EQ(ScriptLines[static_cast<size_t>(end - 2)].command, -2);
        EXPECT_EQ(ScriptLines[static_cast<size_t>(end - 1)].a, 30);
        for (int i = 0; i < 100 && EventRunning == 1; ++i) {
            Pass({frontend::kVkEnter});
            Pass();
        }
    }

    StoryFlags[11] = 0;
    StoryFlags[13] = 1;
    EnterFromTheTunnel();
    EXPECT_EQ(EventRunning, 0);
}

}  // namespace
