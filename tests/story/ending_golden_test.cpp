// What the ending looks like on screen: the boss banner sliding in over dark-hall screen (13, 3)
// at the end of the final battle's script, and scene 24's picture of the town with the narrator's
// message over it.
#include <gtest/gtest.h>

#include "field/map_sets.h"
#include "field/screen_edges.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "media/device.h"
#include "media/textures.h"
#include "media/tint.h"
#include "party/character_setup.h"
#include "script/dialogue.h"
#include "script/event_scene.h"
#include "script/event_script.h"
#include "script/script_steps.h"
#include "script/text_plane.h"
#include "shell/field_test_support.h"
#include "shell/field_frame.h"
#include "shell/main_loop.h"
#include "story/dark_hall_finale.h"
#include "story/story_scenes.h"
#include "support/game_fixture.h"

namespace {

using namespace game;

class EndingGolden : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        fieldframetest::ResetEveryModule();
        LoadFixedTextures();
        CreateTextFont();
        CurrentCharacter = 3;
        BuildMapSet(1);
    }
};

TEST_F(EndingGolden, TheTownPictureWithTheNarratorsMessage) {
    StoryFlags[80] = 0;   // the first play: auto play in line 20, the picture is line 32
    StoryScene24Epilogue();
    ASSERT_EQ(ScriptLines[32].command, 38);
    ASSERT_EQ(ScriptLines[32].name, "evep2");
    ASSERT_EQ(ScriptLines[34].command, 2);
    WorldTint2 = static_cast<int32_t>(0xFFFFFFFFu);   // daylight on the camp's screen
    EventRunning = 1;
    ScriptPos = 31;
    ScriptStep();   // the picture, then the wait after it
    WaitCounter = 0;
    ScriptPos = 33;
    ClearTextPlane(3, 0);
    ScriptStep();   // the first of the four messages
    // Its text types in; it moves on by itself (997) only once the whole text is shown.
    RunFrames(45, [] { DrawEventScene(); });
    EXPECT_EQ(ScriptPos, 34);
    EXPECT_TRUE(MatchesGolden("ending_town_picture"));
}

class FinaleGolden : public fieldframetest::FieldFrameTest {};

TEST_F(FinaleGolden, TheBossBannerOverTheLastScreen) {
    CreateTextFont();
    CurrentCharacter = 3;
    StoryFlags[7] = 1;
    BuildMapSet(35);
    CurrentScreenX = 13;
    CurrentScreenY = 3;
    EnterScreen(1);
    GameState = kStateField;
    DarkHallSceneFinalBattle();
    ASSERT_EQ(ScriptLines[42].command, 25);
    // From the ending's banner line on: the stances, the window closed, the script's end.
    EventRunning = 1;
    ScriptPos = 41;
    ScriptStep();
    RunFrames(40, RunFieldFrame);
    EXPECT_EQ(QuitRequest, 0);
    EXPECT_EQ(EventRunning, 0);
    EXPECT_EQ(Screens[13][3].bossFight, 1);
    EXPECT_GT(BossBannerX, -480);
    EXPECT_TRUE(MatchesGolden("finale_boss_banner"));
}

}  // namespace
