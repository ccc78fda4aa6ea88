// The camp's event rules: which scene each screen, trigger and story state runs, the flags the
// rules write, when nothing fires, the shopkeeper's pending talk and the choice reset.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "areas/camp.h"
#include "camp_scenes_fixture.h"
#include "media/tint.h"
#include "script/dialogue.h"

namespace {

using namespace game;

class CampRules : public camptest::CampTest {
protected:
    // The story scenes recorded by their stand-ins, in call order.
    static std::vector<std::string> ScenesRun() {
        std::vector<std::string> out;
        for (const std::string& call : CallTrace) {
            // rfind with start position 0 can match only at the beginning, so this is a prefix
            // test. Other calls in the trace are left out and cannot upset the comparison of scene
            // order.
            if (call.rfind("CampScene", 0) == 0 || call.rfind("StoryScene", 0) == 0) out.push_back(call);
        }
        return out;
    }
};

TEST_F(CampRules, EachRuleRunsItsSceneAndWritesItsFlags) {
    struct Case {
        const char* what;
        int x, y, trigger, leader;
        std::function<void()> setUp;
        std::vector<std::string> calls;   // stand-in scenes recorded
        const char* firstLine;            // line 1 afterwards ("" when the stand-in wrote it)
        int notFired;
        std::function<void()> check;
    } cases[] = {
        {"hall report ending first", 0, 3, 0, 1, [] { StoryFlags[3] = 1; StoryFlags[8] = 6; StoryFlags[1] = 0; },
         {"StoryScene02HallReport"}, "", 0,
         [] { EXPECT_EQ(StoryFlags[3], 2); EXPECT_EQ(StoryFlags[8], 6); EXPECT_EQ(StoryFlags[1], 0); }},
        {"prologue ending", 0, 3, 0, 1, [] {}, {"StoryScene14Prologue"}, "", 0,
         [] { EXPECT_EQ(StoryFlags[1], 1); }},
        {"hall report", 0, 3, 0, 1, [] { StoryFlags[1] = 1; StoryFlags[8] = 6; }, {"CampSceneHallReport"}, "", 0,
         [] { EXPECT_EQ(StoryFlags[8], 7); }},
        {"two quests reported at once", 0, 3, 0, 1,
         [] { StoryFlags[1] = 1; StoryFlags[10] = 4; StoryFlags[12] = 4; StoryFlags[11] = 3; StoryFlags[6] = 1; },
         {"CampSceneReport2"}, "", 0,
         [] {
             // Both quests standing at 4 move on to 5 in one visit, and the one at 3 is left
             // alone. The report count in flag 6 still rises by one only, from 1 to 2, and
             // CampSceneReport2 is the scene that runs.
             EXPECT_EQ(StoryFlags[10], 5);
             EXPECT_EQ(StoryFlags[12], 5);
             EXPECT_EQ(StoryFlags[11], 3);
             EXPECT_EQ(StoryFlags[6], 2);
         }},
        {"report count out of range: the talk runs", 0, 3, 0, 1,
         [] { StoryFlags[1] = 1; StoryFlags[13] = 4; StoryFlags[6] = 4; }, {}, "end", 0,
         [] { EXPECT_EQ(StoryFlags[6], 5); EXPECT_EQ(StoryFlags[13], 5); }},
        {"report count saturates", 0, 3, 0, 1,
         [] { StoryFlags[1] = 1; StoryFlags[13] = 4; StoryFlags[6] = 32767; }, {}, "end", 0,
         [] { EXPECT_EQ(StoryFlags[6], 32767); }},
        {"no story rule: an empty talk", 0, 3, 0, 4, [] { StoryFlags[1] = 1; }, {}, "end", 0, [] {}},
        {"damaged leader id", 0, 3, 0, 0, [] { StoryFlags[1] = 1; }, {}, "999 0,0,0", -1, [] {}},
        {"shopkeeper", 0, 3, 5, 3, [] { StoryFlags[1] = 0; TimeOfDay = 1; }, {}, "M1 pamF1/1@70,320", 0,
         [] { EXPECT_EQ(CampTalkPending, 1); EXPECT_EQ(StoryFlags[1], 0); }},
        {"trap plan", 0, 3, 5, 6, [] { StoryFlags[44] = 2; Cast[4].status = 1; }, {}, "M2 pamF1/1@70,320", 0,
         [] { EXPECT_EQ(ScriptLines[4].command, 17); EXPECT_EQ(CampTalkPending, 1); }},
        {"trap set already: shopkeeper", 0, 3, 5, 6, [] { StoryFlags[44] = 2; StoryFlags[41] = 1; Cast[4].status = 1; },
         {}, "28 0,0,0", 0, [] {}},
        {"trap plan without LIVE: shopkeeper", 0, 3, 5, 6, [] { StoryFlags[44] = 2; }, {}, "28 0,0,0", 0, [] {}},
        {"healer", 0, 3, 6, 2, [] { Actors[6].code = "plas"; TimeOfDay = 1; }, {}, "M1 lasF1/1@70,320", 0, [] {}},
        {"TIAL's menu for LAST", 0, 3, 6, 8, [] { Actors[6].code = "ptia"; }, {}, "M1 tiaF4/1@70,320", 0, [] {}},
        {"TIAL in slot 6 without LAST: the leader's talk", 0, 3, 6, 1, [] { Actors[6].code = "ptia"; StoryFlags[1] = 1; },
         {}, "end", 0, [] {}},
        {"CROW joins", 0, 3, 9, 5, [] { StoryFlags[20] = 1; StoryFlags[1] = 1; }, {}, "M2 rilF1/2@70,320", 0,
         [] { EXPECT_EQ(StoryFlags[20], 2); EXPECT_EQ(Cast[3].status, 2); }},
        {"TIAL joins through MORI's talk", 0, 3, 9, 2, [] { StoryFlags[43] = 1; }, {}, "34 0,0,9", 0,
         [] { EXPECT_EQ(StoryFlags[43], 2); }},
        {"partner talk", 0, 3, 8, 6, [] {}, {}, "M1 livF1/1@70,320", 0, [] {}},
        {"prologue", 0, 0, 0, 1, [] {}, {"CampScenePrologue"}, "", 0, [] { EXPECT_EQ(StoryFlags[4], 1); }},
        {"prologue started", 0, 0, 0, 1, [] { StoryFlags[4] = 1; }, {}, "999 0,0,0", -1, [] {}},
        {"slot 5 at the start", 0, 0, 5, 1, [] {}, {"CampSceneTalkSlot5"}, "", 0, [] {}},
        {"slot 6 at the start", 0, 0, 6, 1, [] { StoryFlags[4] = 1; }, {"CampSceneTalkSlot6"}, "", 0, [] {}},
        {"slot 7 at the start", 0, 0, 7, 1, [] {}, {"CampSceneTalkSlot7"}, "", 0, [] {}},
        {"damaged prologue flag", 0, 0, 5, 1, [] { StoryFlags[4] = -2; }, {}, "999 0,0,0", -1, [] {}},
        {"Miti", 1, 3, 7, 3, [] {}, {"CampSceneMiti"}, "", 0, [] {}},
        {"RILL at the trap", 1, 3, 5, 6, [] { StoryFlags[41] = 1; }, {}, "5 0,0,0 VECDE", 0,
         [] { EXPECT_EQ(Cast[5].status, 2); EXPECT_EQ(StoryFlags[41], 1); }},
        {"RILL at the trap and Ariche on one touch", 1, 3, 5, 6,
         [] { StoryFlags[41] = 1; StoryFlags[80] = 1; }, {}, "M1 arbF3/1@70,320", 0,
         [] {
             EXPECT_EQ(Cast[5].status, 2);
             EXPECT_EQ(Cast[47].status, 2);
             // Still 1, because RILL's scene leaves the change of this flag to a line of its
             // script, and no script line is executed here.
             EXPECT_EQ(StoryFlags[41], 1);
             EXPECT_EQ(KindIn(7), "kind29");   // RILL's scene set its actors up all the same
         }},
        {"trap with another leader", 1, 3, 5, 1, [] { StoryFlags[41] = 1; }, {}, "999 0,0,0", -1, [] {}},
        {"trap visit", 1, 3, 0, 6, [] { StoryFlags[41] = 1; }, {}, "M2 resF1/1@70,320", 0,
         [] { EXPECT_EQ(StoryFlags[42], 1); }},
        {"trap seen before", 1, 3, 0, 6, [] { StoryFlags[41] = 1; StoryFlags[42] = 1; }, {}, "999 0,0,0", -1, [] {}},
        {"first fight", 2, 3, 0, 1, [] {}, {"CampSceneFirstFight"}, "", 0, [] {}},
        {"first defeat", 2, 3, -10, 1, [] {}, {"CampSceneFirstDefeat"}, "", 0, [] {}},
        {"after the first fight", 2, 3, 0, 1, [] { StoryFlags[2] = 1; }, {}, "999 0,0,0", -1, [] {}},
        {"MORI meets TIAL", 4, 1, 5, 2, [] {}, {}, "5 0,0,0 forest", 0, [] { EXPECT_EQ(StoryFlags[43], 1); }},
        {"TIAL there, another leader", 4, 1, 5, 1, [] {}, {}, "999 0,0,0", -1, [] {}},
        {"notice once on (3,1)", 3, 1, 0, 1, [] {}, {}, "M1 damF1/2@70,320", 0, [] { EXPECT_EQ(StoryFlags[22], 1); }},
        {"notice once on (2,5), shown", 2, 5, 0, 1, [] { StoryFlags[22] = 1; }, {}, "999 0,0,0", -1, [] {}},
        {"notice on (4,3)", 4, 3, -2, 1, [] {}, {}, "M1 damF1/2@70,320", 0, [] {}},
        {"a screen without rules", 1, 1, -2, 1, [] {}, {}, "999 0,0,0", -1, [] {}},
    };
    for (const Case& c : cases) {
        // Flags, roster and buffer from the row before would otherwise decide which rule fires in
        // this one.
        Prepare();
        At(c.x, c.y);
        // Prepare makes character 1 the leader, so the row's leader has to be put in afterwards.
        CurrentCharacter = c.leader;
        c.setUp();
        CallTrace.clear();
        // A fired rule leaves 0 here, so starting from 0 proves that a -1 was written by this very
        // call.
        EventNotFired = 0;
        CampEventCheck(c.trigger);
        EXPECT_EQ(ScenesRun(), c.calls) << c.what;
        if (c.firstLine[0] != 0) { EXPECT_EQ(camptest::LineText(1), c.firstLine) << c.what; }
        EXPECT_EQ(EventNotFired, c.notFired) << c.what;
        c.check();
    }
}

TEST_F(CampRules, OneStoryScenePerEntryInOrder) {
    At(0, 3);
    StoryFlags[3] = 1;
    StoryFlags[8] = 6;
    StoryFlags[10] = 4;
    const std::vector<std::string> order = {"StoryScene02HallReport", "StoryScene14Prologue", "CampSceneHallReport",
                                            "CampSceneReport1"};
    // The flags carry over from one entry to the next. Each scene's rule moves its own flag on
    // (flag 3 from 1 to 2, flag 1 from 0 to 1, flag 8 from 6 to 7, flag 10 from 4 to 5), which
    // stops it from firing again and lets the next rule have its turn.
    for (const std::string& scene : order) {
        CallTrace.clear();
        CampEventCheck(0);
        EXPECT_EQ(ScenesRun(), std::vector<std::string>{scene});
    }
    // With all four flags moved on, the fifth entry falls through to the leader's talk, which has
    // nothing to say for trigger 0 and writes just the end line.
    CallTrace.clear();
    CampEventCheck(0);
    EXPECT_TRUE(ScenesRun().empty());
    EXPECT_EQ(camptest::LineText(1), "end");
}

TEST_F(CampRules, TheShopkeeperGreetsOnlyOnTheFirstTouch) {
    At(0, 3);
    CurrentCharacter = 3;
    TimeOfDay = 2;
    CampEventCheck(5);
    EXPECT_EQ(camptest::LineText(1), "M1 pamF1/1@70,320");
    EXPECT_EQ(CampTalkPending, 1);
    CampEventCheck(5);
    EXPECT_EQ(camptest::LineText(1), "28 0,0,0");   // no greeting on the repeat touch
}

TEST_F(CampRules, AChoiceLeftOverIsClosedUnlessTheShopTalkIsOpen) {
    At(4, 3);
    ChoiceMode = 1;
    ChoiceCursor = 3;
    CampEventCheck(0);
    EXPECT_EQ(ChoiceMode, 0);
    EXPECT_EQ(ChoiceCursor, 0);

    At(0, 3);
    ChoiceMode = 1;
    ChoiceCursor = 3;
    // This touch also sets CampTalkPending, and that is what protects the choice on the next
    // touch.
    CampEventCheck(5);   // the shopkeeper's talk stays open
    EXPECT_EQ(ChoiceMode, 1);
    EXPECT_EQ(ChoiceCursor, 3);
    CampEventCheck(7);   // still open: another touch at the fire keeps it
    EXPECT_EQ(ChoiceMode, 1);
    // Ends the shop talk by hand. The same trigger that kept the choice a moment ago now closes
    // it, so the pending mark alone makes the difference.
    CampTalkPending = 0;
    CampEventCheck(7);
    EXPECT_EQ(ChoiceMode, 0);
}

}  // namespace
