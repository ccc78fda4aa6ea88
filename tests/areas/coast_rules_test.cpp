// The coast's event rules and on-entry actors: the dig site, ミティ on (6,6) and the notice of
// (18,9); and, through the real main loop, touching ミティ and the notice on entry.
#include "areas/coast.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "areas/miti_encounter.h"
#include "base/scene_text.h"
#include "field/map_sets.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "items/excavation.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "party/party_records.h"
#include "platform/input.h"
#include "script/event_script.h"
#include "script/script_commands.h"
#include "shell/main_loop.h"
#include "shell/reset.h"
#include "support/game_loop.h"

using namespace game;

namespace {

// The script buffer's first `count` lines, for comparing what two writers left.
std::string Lines(int count) {
    std::string s;
    // Script lines count from 1, so the loop starts there and slot 0 stays out of the text.
    for (int n = 1; n <= count; ++n) {
        const ScriptLineRecord& l = ScriptLines[static_cast<size_t>(n)];
        s += std::to_string(l.command) + " " + l.name + " " + std::to_string(l.a) + " " + std::to_string(l.b) + " " +
             std::to_string(l.c) + " " + l.text + "|";
    }
    return s;
}

// Each test starts from reset state with the leader set to character 1, so flags and script lines
// set up by one test are not inputs of the next.
class CoastRules : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAllGameState();
        AreaName = "海岸";
        CurrentCharacter = 1;
    }
    // Runs the rules on screen (x, y) for `trigger` and returns EventNotFired.
    int Check(int x, int y, int trigger) {
        CurrentScreenX = x;
        CurrentScreenY = y;
        // Cleared before the call so that a -1 read afterwards comes from the rules; the tests
        // read 0 as fired and -1 as nothing fired.
        EventNotFired = 0;
        CoastEventCheck(trigger);
        return EventNotFired;
    }
};

// The expected script is made by calling the scene directly; the rule must then leave the same
// first 12 lines for the matching trigger, 5 for the crystal and 6 for the digger.
TEST_F(CoastRules, TheDigSiteAnswersTheCrystalAndTheDiggerOnly) {
    struct Case { int trigger; void (*scene)(); } cases[] = {{5, DigCrystalScene}, {6, DiggerTalkScene}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        ResetAllGameState();
        AreaName = "海岸";
        c.scene();
        const std::string expected = Lines(12);
        // The reset between the two runs keeps the comparison from being met by lines the direct
        // call left in the buffer.
        ResetAllGameState();
        AreaName = "海岸";
        EXPECT_EQ(Check(3, 8, c.trigger), 0);
        EXPECT_EQ(Lines(12), expected);
    }
    for (int trigger : {0, -2, 7}) EXPECT_EQ(Check(3, 8, trigger), -1) << trigger;
}

TEST_F(CoastRules, MitiIsMetOnceOnTheCoast) {
    StoryFlags[kFlagMitiMeetings] = 0;
    EXPECT_EQ(Check(6, 6, 5), 0);
    EXPECT_EQ(ScriptLines[1].command, 5);
    EXPECT_EQ(ScriptLines[1].name, "ALICE");
    EXPECT_EQ(ScriptLines[18].command, 2);
    EXPECT_EQ(ScriptLines[19].command, 0);
    // Two flags move together: one counts meetings, the other closes this screen. The repeat calls
    // below must leave the count at 1.
    EXPECT_EQ(StoryFlags[kFlagMitiMeetings], 1);
    EXPECT_EQ(StoryFlags[kFlagMitiMetCoast], 1);
    // Met: nothing fires there any more, whatever the trigger.
    for (int trigger : {5, 0, -2}) EXPECT_EQ(Check(6, 6, trigger), -1) << trigger;
    EXPECT_EQ(StoryFlags[kFlagMitiMeetings], 1);
}

TEST_F(CoastRules, TheNoticeGreetsAWalkerButNotAnArrivalByWarp) {
    SkipEntryObject = 0;
    for (int visit = 0; visit < 2; ++visit) {   // every time
        ScriptSetLine(1, 0, 0, "", 0, 0, "");
        EXPECT_EQ(Check(18, 9, 0), 0);
        EXPECT_EQ(ScriptLines[1].command, 2);
        EXPECT_EQ(ScriptLines[1].name, "damF1");
        EXPECT_NE(ScriptLines[1].text.find(std::string(base::SceneText<"coast.notice">())), std::string::npos);
        // Three bytes for each glyph in UTF-8, so 4 x 3 = 12.
        EXPECT_EQ(base::SceneText<"coast.notice">().size(), 12u);   // four glyphs
    }
    SkipEntryObject = 1;
    EXPECT_EQ(Check(18, 9, 0), -1);
    // Every other screen fires nothing.
    SkipEntryObject = 0;
    for (auto [x, y] : {std::pair{1, 1}, {7, 9}, {14, 2}, {6, 5}}) EXPECT_EQ(Check(x, y, 0), -1);
}

TEST_F(CoastRules, OnEntryActorsTheDigSiteAndMitiUntilMet) {
    CurrentScreenX = 6;
    CurrentScreenY = 6;
    BuildMapSet(10);
    // The position is set again after the build, so the spawn does not depend on where building
    // the set leaves it.
    CurrentScreenX = 6;
    CurrentScreenY = 6;
    CoastSpawnActors();
    EXPECT_EQ(Actors[5].state, 1);
    EXPECT_EQ(Actors[5].code, "pmit");
    // No hit points: she stands in a monster slot but is not a fighting monster.
    EXPECT_EQ(Actors[5].maxHp, 0);
    EXPECT_EQ(Actors[5].facing, 0);
    EXPECT_EQ(ActorX[5], 500.0f);
    EXPECT_EQ(ActorY[5], 290.0f);
    EXPECT_EQ(ActorZ[5], 0.0f);

    // Frees the slot by hand; otherwise the figure from the first spawn would hide whether the
    // second one placed her.
    Actors[5].state = 0;
    StoryFlags[kFlagMitiMetCoast] = 1;
    CoastSpawnActors();
    EXPECT_EQ(Actors[5].state, 0);

    // The dig site: the crystal while digging goes on elsewhere, and no enemies there.
    DigArea = "";
    CurrentScreenX = 3;
    CurrentScreenY = 8;
    CoastSpawnActors();
    EXPECT_EQ(Actors[5].code, "crb");
    EXPECT_EQ(Screens[3][8].maxMonsters, 0);
}

// Through the real main loop: walking into ミティ plays her meeting; on the next entry she is gone.
class CoastPlay : public testsupport::GameLoopFixture {
protected:
    // Places the leader before EnterScreen, then lets one pass take the field state up. A failed
    // ASSERT here leaves only this helper, and the calling test runs on.
    void Enter(int sx, int sy, float x, float y) {
        CurrentScreenX = sx;
        CurrentScreenY = sy;
        ActorX[1] = x;
        ActorY[1] = y;
        ActorZ[1] = 0;
        EnterScreen(0);
        PendingState = kStateField;
        ASSERT_TRUE(Pass());
    }
};

TEST_F(CoastPlay, WalkingIntoMitiPlaysHerMeetingAndSheIsGoneAfterwards) {
    ASSERT_TRUE(StartGame());
    StoryFlags[kFlagMitiMeetings] = 0;
    StoryFlags[kFlagMitiMetCoast] = 0;
    InitCharacters();
    CurrentCharacter = 1;
    SetupActiveCharacter();
    Actors[1].state = 1;
    Actors[1].facing = 1;
    PlayerState = "";
    BuildMapSet(10);
    Enter(6, 6, 380, 290);
    EXPECT_EQ(EventRunning, 0);
    ASSERT_EQ(Actors[5].code, "pmit");
    // She stands at x 500 and the leader starts at 380, so holding right closes 120 units. The
    // loop stops at the pass that starts the event, and the limit of 200 ends it if no touch
    // happens.
    for (int pass = 0; pass < 200 && EventRunning == 0; ++pass) Pass({plat::kVkRight});
    ASSERT_EQ(EventRunning, 1);
    EXPECT_EQ(StoryFlags[kFlagMitiMetCoast], 1);
    EXPECT_EQ(StoryFlags[kFlagMitiMeetings], 1);
    EXPECT_EQ(ScriptLines[1].name, "ALICE");

    // Ends the running event and empties slot 5, so the second entry starts quiet and only the
    // spawn rule could bring her back.
    ScriptCmdEnd();
    Actors[5].state = 0;
    Enter(6, 6, 380, 290);
    EXPECT_EQ(Actors[5].state, 0);
    Passes(60, {plat::kVkRight});
    EXPECT_EQ(EventRunning, 0);
}

TEST_F(CoastPlay, TheNoticeScreenShowsItsNoticeOnFootOnly) {
    ASSERT_TRUE(StartGame());
    BuildMapSet(10);
    SkipEntryObject = 0;
    Enter(18, 9, 512, 300);
    // The notice is already running after the single pass inside Enter; no key press is needed.
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(ScriptLines[1].name, "damF1");
    ScriptCmdEnd();

    SkipEntryObject = 1;
    Enter(18, 9, 512, 300);
    EXPECT_EQ(EventRunning, 0);
}

}  // namespace
