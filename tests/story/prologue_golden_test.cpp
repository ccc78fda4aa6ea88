// What the prologue's lines look like on screen: a window-2 message with the face on the right and
// one with the face on the left, a page line and a caption, each played from its scene's line.
#include <gtest/gtest.h>

#include "field/map_sets.h"
#include "media/device.h"
#include "media/textures.h"
#include "party/character_setup.h"
#include "script/dialogue.h"
#include "script/event_scene.h"
#include "script/event_script.h"
#include "script/script_steps.h"
#include "script/text_plane.h"
#include "shell/field_test_support.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "story/prologue_scenes.h"
#include "story/story_scenes.h"
#include "support/game_fixture.h"

namespace {

using namespace game;

class PrologueGolden : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        fieldframetest::ResetEveryModule();
        LoadFixedTextures();
        CreateTextFont();
        CurrentCharacter = 3;
        BuildMapSet(1);
    }
    // Runs one line of the script in the buffer, then dialogue frames until its text is typed.
    void PlayLine(int line, int frames) {
        EventRunning = 1;
        ScriptPos = line - 1;
        ClearTextPlane(3, 0);
        ScriptStep();
        RunFrames(frames, [] { UpdateDialogue(); });
    }
};

TEST_F(PrologueGolden, WindowTwoWithTheFaceOnTheRight) {
    CampScenePrologue();
    ASSERT_EQ(ScriptLines[17].c, 2);
    PlayLine(17, 90);
    EXPECT_TRUE(MatchesGolden("prologue_window2_side2"));
}

TEST_F(PrologueGolden, WindowTwoWithTheFaceOnTheLeft) {
    CampScenePrologue();
    ASSERT_EQ(ScriptLines[19].c, 1);
    PlayLine(19, 40);
    EXPECT_TRUE(MatchesGolden("prologue_window2_side1"));
}

TEST_F(PrologueGolden, APageLine) {
    StoryScene25Prologue();
    PictureMode = 1;
    ASSERT_EQ(ScriptLines[38].command, 1);
    PlayLine(38, 90);
    EXPECT_TRUE(MatchesGolden("prologue_page"));
}

TEST_F(PrologueGolden, TheCaptionOfTheNextDay) {
    StoryScene10Prologue();
    ASSERT_EQ(ScriptLines[2].command, 62);
    EventRunning = 1;
    ScriptPos = 1;
    ScriptStep();   // the caption line and the lines after it up to the next stop
    RunFrames(60, [] { UpdateDialogue(); });
    EXPECT_EQ(CaptionText, "翌日　ヴァルガスの家");
    EXPECT_TRUE(MatchesGolden("prologue_caption"));
}

}  // namespace
