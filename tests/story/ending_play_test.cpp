// The ending played by the real main loop, headless, with scripted keys: the epilogue in the dark
// hall runs scenes 22, 27, 28 or 23 and 24 as one event; scene 24's first play goes on without a
// key under auto play into the staff roll, which ignores the skip keys until its last page and
// returns to the field on camp screen (2, 3).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "field/map_registry.h"
#include "field/map_sets.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "script/dialogue.h"
#include "script/event_script.h"
#include "script/script_steps.h"
#include "shell/call_trace.h"
#include "shell/front_end_fixture.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/staff_roll.h"
#include "story/dark_hall_finale.h"
#include "story/scene_rows.h"

namespace {

using namespace game;
using namespace frontend;

constexpr int kKeyZ = 90;

class EndingPlay : public FrontEnd {
protected:
    void TearDown() override {
        SetSceneDumpHook(nullptr);
        FrontEnd::TearDown();
    }
    // A new game from the title with `leader` leading, standing where a player who finished the
    // prologue would.
    void NewGame(int leader) {
        StartPastOpening();
        if (HasFatalFailure()) return;
        StoreActiveCharacter();
        CurrentCharacter = leader;
        SetupActiveCharacter();
        CallTraceOn = true;
        CallTrace.clear();
    }
    // The dark hall built and its screen (13, 3) entered, as the last fight leaves it.
    void InTheDarkHall() {
        SaveCurrentMapSet();
        BuildMapSet(35);
        struct Kind {
            int kind;
            const char* code;
        };
        // Until the dark hall's kind table is in the build its people are filled in here.
        for (const Kind k : {Kind{26, "zarb"}, Kind{27, "zalf"}, Kind{28, "plas"}}) {
            MonsterKindRecord& r = MonsterKinds[static_cast<size_t>(k.kind)];
            if (!r.code.empty()) continue;
            r.name = r.code = r.subCode = k.code;
            r.baseHp = 100;
        }
        CurrentScreenX = 13;
        CurrentScreenY = 3;
        EnterScreen(1);
        Passes(2);
    }
    int TraceIndex(const std::string& call) {
        const auto it = std::find(CallTrace.begin(), CallTrace.end(), call);
        return it == CallTrace.end() ? -1 : static_cast<int>(it - CallTrace.begin());
    }
    void Answer() {
        Pass({kKeyZ});
        Pass();
    }
    // Answers until `call` is traced; false when it never is.
    bool AnswerUntil(const std::string& call, int limit = 12000) {
        for (int i = 0; i < limit && TraceIndex(call) < 0; ++i) Answer();
        if (TraceIndex(call) < 0) {
            ADD_FAILURE() << "stopped at line " << ScriptPos << " (command "
                          << ScriptLines[static_cast<size_t>(ScriptPos)].command << "), typed " << TypePos << " of "
                          << MessageWindows[static_cast<size_t>(CurrentWindow)].text.size() << ", event " << EventRunning;
        }
        return TraceIndex(call) >= 0;
    }
};

TEST_F(EndingPlay, TheEpilogueChainsIntoTheStaffRollAndBackToTheCamp) {
    NewGame(1);
    ASSERT_EQ(Actors[1].code, "tia");
    InTheDarkHall();
    StoryFlags[80] = 0;
    DarkHallSceneEpilogue();
    ScriptStartFromArea();
    ASSERT_EQ(EventRunning, 1);
    ASSERT_TRUE(AnswerUntil("StoryScene24Epilogue"));
    // One event from the epilogue's first line to scene 24: 22, 27, 28 (leader 1), 24.
    const int s22 = TraceIndex("StoryScene22Epilogue");
    const int s27 = TraceIndex("StoryScene27Epilogue");
    const int s28 = TraceIndex("StoryScene28Epilogue");
    const int s24 = TraceIndex("StoryScene24Epilogue");
    EXPECT_TRUE(s22 >= 0 && s22 < s27 && s27 < s28 && s28 < s24);
    EXPECT_EQ(TraceIndex("StoryScene23Epilogue"), -1);
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(StoryFlags[80], 1);
    EXPECT_EQ(AreaName, "キャンプ");

    // From here no key is needed: auto play from line 20 moves every text on by itself.
    int passes = 0;
    for (; passes < 6000 && GameState != kStateStaffRoll; ++passes) Pass();
    ASSERT_EQ(GameState, kStateStaffRoll) << "stopped at line " << ScriptPos;
    EXPECT_EQ(StaffRollAuto, -1);
    EXPECT_EQ(RollPage, 1);

    // Every skip key held: the pages run their full length all the same until the last one.
    int rollPasses = 0;
    for (; rollPasses < 20000 && RollPage < kRollPages; ++rollPasses) Pass({kVkEnter, kVkEscape});
    ASSERT_EQ(RollPage, kRollPages);
    int fullLength = 0;
    for (int page = 1; page < kRollPages; ++page) fullLength += RollPageTicks(page) * kRollFramesPerTick;
    EXPECT_GE(rollPasses, fullLength - kRollPages * kRollFramesPerTick);
    EXPECT_EQ(StaffRollAuto, 0);   // the last page can be skipped
    for (int i = 0; i < 3000 && GameState == kStateStaffRoll; ++i) Pass({kVkEnter});
    ASSERT_EQ(GameState, kStateField);
    EXPECT_EQ(AreaName, "キャンプ");
    EXPECT_EQ(CurrentScreenX, 2);
    EXPECT_EQ(CurrentScreenY, 3);
}

TEST_F(EndingPlay, SceneTwentySevenHandsOverByTheLeader) {
    struct Case {
        int leader;
        const char* variant;   // nullptr: straight to 24
    };
    const Case cases[] = {{4, "StoryScene23Epilogue"}, {5, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE("leader " + std::to_string(c.leader));
        NewGame(c.leader);
        InTheDarkHall();
        StoryFlags[80] = 1;   // seen before: no auto play, and every text waits for the player
        DarkHallSceneEpilogue();
        ScriptStartFromArea();
        ASSERT_TRUE(AnswerUntil("StoryScene24Epilogue"));
        // Left alone, scene 24 stops at a text of its own and stays there.
        for (int i = 0; i < 4000; ++i) Pass();
        EXPECT_NE(GameState, kStateStaffRoll);
        EXPECT_EQ(EventRunning, 1);
        EXPECT_EQ(ScriptLines[static_cast<size_t>(ScriptPos)].command, 2) << "line " << ScriptPos;
        EXPECT_EQ(ScriptLines[static_cast<size_t>(ScriptPos)].name, "damF1");
        EXPECT_EQ(ConfirmLatch, 1);
        EXPECT_EQ(StaffRollAuto, 0);
        EXPECT_GT(TraceIndex("StoryScene24Epilogue"), TraceIndex("StoryScene27Epilogue"));
        EXPECT_EQ(TraceIndex("StoryScene28Epilogue"), -1);
        if (c.variant) {
            EXPECT_GT(TraceIndex(c.variant), TraceIndex("StoryScene27Epilogue"));
        } else {
            EXPECT_EQ(TraceIndex("StoryScene23Epilogue"), -1);
        }
        EXPECT_EQ(StoryFlags[80], 2);
        int passes = 0;
        for (; passes < 8000 && GameState != kStateStaffRoll; ++passes) {
            if (passes % 2 == 0) {
                Pass({kKeyZ});
            } else {
                Pass();
            }
        }
        EXPECT_EQ(GameState, kStateStaffRoll);
        EXPECT_EQ(StaffRollAuto, 0);
        EndAndResetGame();
    }
}

}  // namespace
