// The prologue played by the real main loop, headless, answering every message with Z: the camp's
// opening chain (camp scene, 25, 5) and the talk with val that runs scenes 4 and 10 to 14.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "field/map_sets.h"
#include "media/textures.h"
#include "platform/input.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "media/tint.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "script/dialogue.h"
#include "script/event_scene.h"
#include "script/event_script.h"
#include "shell/field_test_support.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "story/prologue_scenes.h"
#include "story/scene_rows.h"
#include "story/story_scenes.h"
#include "support/game_fixture.h"
#include "support/game_loop.h"

namespace {

using namespace game;

constexpr int kKeyZ = 90;

// The opening as the real main loop plays it after the camp's rule has called the scene.
class ProloguePlay : public testsupport::GameLoopFixture {
protected:
    void SetUp() override {
        GameLoopFixture::SetUp();
        fieldframetest::ResetEveryModule();
        ASSERT_TRUE(StartGame());
        Pass();
        BuildItemTable();
        InitCharacters();
        GameState = kStateField;
        FieldSubState = 0;
        CurrentCharacter = 3;
        BuildMapSet(1);
        CurrentScreenX = 0;
        CurrentScreenY = 0;
        Actors[1].state = 1;
        Actors[1].hp = Actors[1].maxHp = 80;
        SetSceneDumpHook([this](const SceneDump& d) { dumps_[d.scene] = d; });
    }
    void TearDown() override {
        SetSceneDumpHook(nullptr);
        GameLoopFixture::TearDown();
    }
    std::map<std::string, SceneDump> dumps_;
};

TEST_F(ProloguePlay, TheOpeningStartsOnScreenZeroFourUnderItsCaptionAndStopsAtTheWait) {
    CampScenePrologue();
    StoryFlags[4] = 1;   // as the camp's rule does after the call
    ScriptStartFromArea();

    // Lines 1 to 7 ran in the start's step, which stops at the Wait 60 of line 8 (leader 3).
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(CurrentScreenX, 0);
    EXPECT_EQ(CurrentScreenY, 4);
    EXPECT_EQ(TimeOfDay, 1);
    EXPECT_EQ(CaptionText, "某日　ネイア軍部入口");
    EXPECT_EQ(CaptionTimer, 240);
    EXPECT_EQ(ScriptPos, 8);
    EXPECT_EQ(WaitCounter, 60);
    for (int i = 0; i < 61; ++i) Pass();
    EXPECT_EQ(Actors[5].state, 5);
    EXPECT_EQ(Actors[6].state, 5);

}

// The same scenes driven by the dialogue frame alone (typing, answers, waits and pages as the
// field frame runs them, without drawing the field), answering each message with Z.
class PrologueChain : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        fieldframetest::ResetEveryModule();
        LoadFixedTextures();
        InitCharacters();
        CurrentCharacter = 3;
        BuildMapSet(1);
        CurrentScreenX = 0;
        CurrentScreenY = 0;
        Actors[1].state = 1;
        SetSceneDumpHook([this](const SceneDump& d) { dumps_[d.scene] = d; });
    }
    void TearDown() override {
        SetSceneDumpHook(nullptr);
        plat::ReleaseAllScriptedKeys();
        GameFixture::TearDown();
    }
    // Runs dialogue frames until the script ends, with Z down every other frame (a held key
    // speeds the typing; a release and a press answer a typed-out message). Returns the frames.
    int PlayToTheEnd(int limit) {
        int frames = 0;
        while (EventRunning == 1 && frames < limit) {
            plat::SetScriptedKeys(frames % 2 == 0 ? std::initializer_list<int>{kKeyZ} : std::initializer_list<int>{});
            RunFrames(1, [] { UpdateDialogue(); });
            ++frames;
        }
        return frames;
    }
    std::map<std::string, SceneDump> dumps_;
};

TEST_F(PrologueChain, TheOpeningChainPlaysAsOneEventAndLeavesThePlayerOnCampScreenZeroZero) {
    CampScenePrologue();
    ScriptStartFromArea();
    const int frames = PlayToTheEnd(20000);
    EXPECT_LT(frames, 20000);
    EXPECT_EQ(EventRunning, 0);
    ASSERT_EQ(dumps_.count("prologue.s25"), 1u);
    ASSERT_EQ(dumps_.count("prologue.s05"), 1u);
    EXPECT_EQ(dumps_["prologue.s25"].endLine, 70);
    // Scene 5 ends on camp screen (0, 0) in the evening with slots 5 and 7 standing again.
    EXPECT_EQ(CurrentScreenX, 0);
    EXPECT_EQ(CurrentScreenY, 0);
    EXPECT_EQ(TimeOfDay, 2);
    EXPECT_EQ(Actors[5].state, 5);
    EXPECT_EQ(Actors[7].state, 5);
    EXPECT_EQ(ActorX[7], 510);
    EXPECT_EQ(ActorY[7], 290);
    EXPECT_EQ(ActorX[5], 80);
}

TEST_F(PrologueChain, TheTalkWithValRunsScenesFourToFourteenAndEndsOnTheCampScreen) {
    StoryScene05Prologue();
    ScriptStartFromArea();
    PlayToTheEnd(20000);
    ASSERT_EQ(EventRunning, 0);
    dumps_.clear();

    CampSceneTalkSlot7();
    ScriptStartFromArea();
    const int passes = PlayToTheEnd(60000);
    EXPECT_LT(passes, 60000);
    EXPECT_EQ(EventRunning, 0);
    for (const char* scene : {"prologue.talk7", "prologue.s04", "prologue.s10", "prologue.s11", "prologue.s12",
                              "prologue.s13", "prologue.s14"}) {
        EXPECT_EQ(dumps_.count(scene), 1u) << scene;
    }
    // After scene 11's set-up its three characters stand at the left edge, idle.
    const SceneDump& eleven = dumps_["prologue.s11"];
    EXPECT_EQ(eleven.actors[5].x, 0);
    EXPECT_EQ(eleven.actors[5].y, 270);
    EXPECT_EQ(eleven.actors[6].y, 375);
    EXPECT_EQ(eleven.actors[7].y, 380);
    for (size_t slot : {5u, 6u, 7u}) EXPECT_EQ(eleven.actors[slot].state, 1) << slot;

    EXPECT_EQ(CurrentScreenX, 0);
    EXPECT_EQ(CurrentScreenY, 3);
    EXPECT_EQ(StoryFlags[1], 1);
    EXPECT_EQ(ActorX[1], 450);
    EXPECT_EQ(ActorY[1], 350);
    for (size_t slot = 5; slot <= 8; ++slot) EXPECT_EQ(Actors[slot].state, 0) << slot;
}

}  // namespace
