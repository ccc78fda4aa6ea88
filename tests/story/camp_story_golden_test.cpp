// What two of the camp's story scenes look like: the rescue picture "eppam" with パミーナ's first
// message over it, and the shopkeeper's talk with the collection page shown beside her message.
#include <gtest/gtest.h>

#include "field/map_sets.h"
#include "field/screens.h"
#include "shell/main_loop.h"
#include "items/item_table.h"
#include "media/device.h"
#include "media/textures.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "script/dialogue.h"
#include "script/event_scene.h"
#include "script/event_script.h"
#include "script/script_steps.h"
#include "script/text_plane.h"
#include "shell/field_test_support.h"
#include "story/camp_story_scenes.h"
#include "story/story_scenes.h"
#include "support/game_fixture.h"

namespace {

using namespace game;

class CampStoryGolden : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        fieldframetest::ResetEveryModule();
        LoadFixedTextures();
        CreateTextFont();
        BuildItemTable();
        InitCharacters();
        CurrentCharacter = 8;
        BuildMapSet(1);
        CurrentScreenX = 2;
        CurrentScreenY = 3;
    }
    // Runs the script from `line` on, then frames of `frame`.
    void PlayFrom(int line, int frames, void (*frame)()) {
        EventRunning = 1;
        ScriptPos = line - 1;
        ClearTextPlane(3, 0);
        ScriptStep();
        RunFrames(frames, frame);
    }
};

TEST_F(CampStoryGolden, TheRescuePictureWithPaminasFirstWords) {
    Actors[1].maxHp = 100;
    CampSceneFirstDefeat();
    ASSERT_EQ(ScriptLines[14].name, "eppam");
    ASSERT_EQ(ScriptLines[18].command, 2);
    // Lines 14..16: the picture fades in, the field fades in, a wait of 80; then line 17's music
    // and line 18's message, typed out.
    PlayFrom(14, 200, [] { DrawEventScene(); });
    EXPECT_EQ(ScriptPos, 18);
    EXPECT_EQ(EventPictureMode, 1);
    EXPECT_TRUE(MatchesGolden("camp_defeat_eppam_message"));
}

TEST_F(CampStoryGolden, TheShopTalkShowsTheCollectionPageBesideHerMessage) {
    CurrentScreenX = 0;
    CurrentScreenY = 3;
    Items[13][1].owned = 3;
    Items[17][2].owned = 1;
    CurrentCharacter = 2;
    ShopTalkScene();
    // No quest started: the page comes up at line 15 and her message at line 16.
    ASSERT_EQ(ScriptLines[15].command, 211);
    PlayFrom(15, 120, [] { UpdateDialogue(); });
    EXPECT_EQ(ScriptPos, 16);
    EXPECT_TRUE(MatchesGolden("shop_talk_collection_page"));
}

}  // namespace
