// The last fight in the dark hall played by the real main loop, headless, with scripted keys:
// entering (13, 3) with story flag 7 set queues the final battle; the first kill brings the boss's
// second phase, the second kill the epilogue, which chains through scenes 22 and 27 into the
// leader's variant and scene 24.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "combat/monster_hits.h"
#include "combat/technique_files.h"
#include "field/map_registry.h"
#include "field/map_sets.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "persist/map_state.h"
#include "persist/config.h"
#include "platform/file_faults.h"
#include "platform/files.h"
#include "script/dialogue.h"
#include "script/event_script.h"
#include "shell/call_trace.h"
#include "shell/front_end_fixture.h"
#include "shell/main_loop.h"
#include "story/scene_rows.h"

namespace {

using namespace game;
using namespace frontend;

constexpr int kKeyZ = 90;

class FinalePlay : public FrontEnd {
protected:
    void TearDown() override {
        SetSceneDumpHook(nullptr);
        FrontEnd::TearDown();
    }
    void NewGame(int leader) {
        StartPastOpening();
        if (HasFatalFailure()) return;
        StoreActiveCharacter();
        CurrentCharacter = leader;
        SetupActiveCharacter();
        CallTraceOn = true;
        CallTrace.clear();
        SetSceneDumpHook([this](const SceneDump& d) { dumps_.push_back(d); });
    }
    // Full entry of dark-hall screen (13, 3) with story flag 7 set.
    void EnterTheLastScreen() {
        SaveCurrentMapSet();
        StoryFlags[7] = 1;
        BuildMapSet(35);
        CurrentScreenX = 13;
        CurrentScreenY = 3;
        ActorX[1] = 100;
        ActorY[1] = 280;
        EnterScreen(0);
    }
    int Count(const std::string& call) { return static_cast<int>(std::count(CallTrace.begin(), CallTrace.end(), call)); }
    void Answer() {
        Pass({kKeyZ});
        Pass();
    }
    void AnswerUntilTheEventEnds() {
        for (int i = 0; i < 12000 && EventRunning == 1; ++i) Answer();
        ASSERT_EQ(EventRunning, 0) << "stopped at line " << ScriptPos;
    }
    bool AnswerUntil(const std::string& call) {
        for (int i = 0; i < 12000 && Count(call) == 0; ++i) Answer();
        return Count(call) > 0;
    }
    // The leader's blow that ends the boss in slot 5, then passes until the screen's cleared event
    // has played `scene`.
    void KillTheBossUntil(const std::string& scene) {
        ASSERT_GT(Actors[5].maxHp, 0);
        Actors[5].hp = 1;
        Invulnerable[5] = 0;
        LastHitName[5] = "";
        AttackIndex[1] = 1;
        AttackName[1][1] = "finale-test-blow";
        AttackGuardable[1][1] = 0;
        AttackFactor[1][1] = 10.0f;
        ApplyHitToMonster(5, 1);
        ASSERT_LE(Actors[5].hp, 0);
        for (int i = 0; i < 2000 && Count(scene) == 0; ++i) Pass();
        ASSERT_EQ(Count(scene), 1);
    }
    const SceneDump* LastDump(const std::string& key) {
        for (auto it = dumps_.rbegin(); it != dumps_.rend(); ++it) {
            if (it->scene == key) return &*it;
        }
        return nullptr;
    }
    std::vector<SceneDump> dumps_;
};

TEST_F(FinalePlay, TwoKillsOnTheLastScreenLeadIntoTheEnding) {
    NewGame(1);
    EnterTheLastScreen();
    ASSERT_EQ(Count("DarkHallSceneFinalBattle"), 1);
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(StoryFlags[52], 0);
    EXPECT_EQ(Screens[13][3].eventWhenCleared, 1);
    EXPECT_EQ(Actors[5].code, "zval");
    EXPECT_EQ(ScriptLines[45].command, 0);
    EXPECT_EQ(ScriptLines[42].name, "tiacomB1");
    EXPECT_EQ(ScriptLines[43].name, "zvalsta1");
    AnswerUntilTheEventEnds();
    EXPECT_EQ(Screens[13][3].bossFight, 1);

    // Entering again while flag 7 is set replays the battle, flag 52 back to 0.
    StoryFlags[52] = 1;
    EnterScreen(0);
    EXPECT_EQ(Count("DarkHallSceneFinalBattle"), 2);
    EXPECT_EQ(StoryFlags[52], 0);
    AnswerUntilTheEventEnds();

    // The first kill: the second phase, the effect actor where the boss fell.
    KillTheBossUntil("DarkHallSceneBossPhase2");
    EXPECT_EQ(StoryFlags[52], 1);
    const SceneDump* phase2 = LastDump("ending.p2");
    ASSERT_NE(phase2, nullptr);
    EXPECT_EQ(phase2->endLine, 27);
    EXPECT_EQ(phase2->lines[17].command, 206);
    EXPECT_EQ(phase2->lines[17].a, base::RoundHalfEven(phase2->actors[5].x));
    EXPECT_EQ(phase2->lines[17].b, base::RoundHalfEven(phase2->actors[5].y));
    AnswerUntilTheEventEnds();
    EXPECT_EQ(Actors[5].code, "zdea");
    EXPECT_EQ(Screens[13][3].eventWhenCleared, 1);

    // The second kill: the hall's state written, then the epilogue.
    std::filesystem::remove(*plat::ResolveGamePath(MapStateFilePath("MP35")));
    KillTheBossUntil("DarkHallSceneEpilogue");
    EXPECT_EQ(StoryFlags[52], 2);
    EXPECT_TRUE(plat::ReadGameFile(MapStateFilePath("MP35"), game::kLargestPlayerFile).has_value());
    const SceneDump* epilogue = LastDump("ending.ep");
    ASSERT_NE(epilogue, nullptr);
    EXPECT_EQ(epilogue->endLine, CompanionKind >= 1 && CompanionKind != 15 ? 150 : 145);
    EXPECT_EQ(Actors[8].code, "zarb");
    EXPECT_EQ(Actors[6].code, "zalf");
    EXPECT_EQ(Actors[7].code, "plas");
    EXPECT_EQ(ActorX[8], 65);
    EXPECT_EQ(ActorX[6], 420);
    EXPECT_EQ(ActorX[7], 780);

    ASSERT_TRUE(AnswerUntil("StoryScene24Epilogue"));
    const SceneDump* s22 = LastDump("ending.s22");
    const SceneDump* s28 = LastDump("ending.s28");
    ASSERT_NE(s22, nullptr);
    ASSERT_NE(s28, nullptr);
    EXPECT_EQ(s22->endLine, 30);
    EXPECT_EQ(s28->endLine, 48);
    EXPECT_EQ(Count("StoryScene27Epilogue"), 1);
    EXPECT_EQ(Count("StoryScene23Epilogue"), 0);
}

TEST_F(FinalePlay, AHallStateThatCannotBeWrittenEndsTheGameThroughTheNormalShutDown) {
    NewGame(8);
    EnterTheLastScreen();
    ASSERT_EQ(Count("DarkHallSceneFinalBattle"), 1);
    EXPECT_EQ(ScriptLines[58].command, 0);
    EXPECT_EQ(ScriptLines[55].name, "lascomB1");
    AnswerUntilTheEventEnds();
    KillTheBossUntil("DarkHallSceneBossPhase2");
    const SceneDump* phase2 = LastDump("ending.p2");
    ASSERT_NE(phase2, nullptr);
    EXPECT_EQ(phase2->endLine, 33);
    EXPECT_EQ(phase2->lines[23].command, 206);
    AnswerUntilTheEventEnds();

    // The state written once, then a write that fails at the second kill.
    SaveAreaMapState("MP35");
    const auto before = plat::ReadGameFile(MapStateFilePath("MP35"), game::kLargestPlayerFile);
    ASSERT_TRUE(before.has_value());
    Screens[2][2].monstersLeft = 9;
    plat::FailNextAtomicWriteBeforeRename();
    KillTheBossUntil("DarkHallSceneEpilogue");
    EXPECT_EQ(QuitRequest, 1);
    EXPECT_EQ(LastDump("ending.ep"), nullptr);   // nothing of the epilogue was queued
    EXPECT_FALSE(Pass());                        // the loop is over: the normal shut-down follows
    EXPECT_EQ(plat::ReadGameFile(MapStateFilePath("MP35"), game::kLargestPlayerFile), before);
}

}  // namespace
