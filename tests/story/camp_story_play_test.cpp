// The camp's story scenes played by the real main loop, headless, with scripted keys: a new game
// meets the jaguar on camp screen (2, 3), loses, is revived into the founding of the party and
// ends on (0, 3) with MORI leading; the record book opens the save screen; the dark-hall report
// plays its five scenes as one event.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "field/screen_entry.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "media/field_background.h"
#include "media/music.h"
#include "media/sound.h"
#include "media/tint.h"
#include "menus/cast.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/defeat.h"
#include "party/leader_action.h"
#include "party/party_records.h"
#include "persist/game_state_file.h"
#include "script/dialogue.h"
#include "script/event_script.h"
#include "shell/call_trace.h"
#include "shell/front_end_fixture.h"
#include "shell/main_loop.h"
#include "story/scene_rows.h"

namespace {

using namespace game;
using namespace frontend;

class CampStoryPlay : public FrontEnd {
protected:
    void TearDown() override {
        SetSceneDumpHook(nullptr);
        FrontEnd::TearDown();
    }
    // A new game from the title, standing where a player who finished the prologue would.
    void NewGame() {
        StartPastOpening();
        if (HasFatalFailure()) return;
        CallTraceOn = true;
        CallTrace.clear();
    }
    bool Traced(const std::string& call) {
        return std::find(CallTrace.begin(), CallTrace.end(), call) != CallTrace.end();
    }
    // One answer: the confirm key down for a pass, then up for a pass. The recorder keeps only
    // what one answer recorded.
    void Answer() {
        recorder().clear();
        Pass({kVkEnter});
        Pass();
    }
};

TEST_F(CampStoryPlay, LosingTheFirstFightFoundsThePartyAndMoriLeadsOnTheCampScreen) {
    NewGame();
    ASSERT_EQ(CurrentCharacter, 8);
    ASSERT_EQ(StoryFlags[2], 0);
    // From the right edge of camp screen (1, 3) into (2, 3).
    CurrentScreenX = 1;
    CurrentScreenY = 3;
    EnterScreen(0);
    Passes(2);
    ASSERT_EQ(EventRunning, 0);
    ActorX[1] = 990.0f;
    ActorY[1] = 300.0f;
    for (int i = 0; i < 200 && CurrentScreenX == 1; ++i) Pass({kVkRight});
    ASSERT_EQ(CurrentScreenX, 2);
    ASSERT_EQ(CurrentScreenY, 3);
    EXPECT_EQ(Actors[5].code, "zjab");
    EXPECT_GT(Actors[5].maxHp, 0);
    EXPECT_TRUE(Traced("CampSceneFirstFight"));
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(ScriptLines[17].command, 0);
    EXPECT_EQ(ScriptLines[11].command, 25);
    for (int i = 0; i < 400 && EventRunning == 1; ++i) Answer();
    ASSERT_EQ(EventRunning, 0);
    EXPECT_EQ(Screens[2][3].bossFight, 1);   // line 11 made it a boss fight
    EXPECT_EQ(CurrentTrack, "fight");

    // Beaten: at the end of the fade the defeat scene plays instead of the title.
    Money = 250;
    Items[15][1].owned = 9;
    Items[15][8].owned = 0;
    const int revives = RevivesLeft;
    Actors[1].hp = 0;
    PlayerState = "DOWN";
    PendingState = kStateGameOver;
    for (int i = 0; i < 300 && !Traced("CampSceneFirstDefeat"); ++i) Pass();
    ASSERT_TRUE(Traced("CampSceneFirstDefeat"));
    EXPECT_EQ(Actors[1].hp, Actors[1].maxHp);
    EXPECT_GT(Actors[1].hp, 0);
    EXPECT_EQ(RevivesLeft, revives + 1);
    EXPECT_EQ(Screens[2][3].bossFight, 0);
    EXPECT_EQ(ScriptLines[40].command, 0);
    EXPECT_EQ(ScriptLines[39].command, 53);
    EXPECT_EQ(ScriptLines[39].c, 1);
    Pass();
    EXPECT_EQ(GameState, kStateField);

    // The answers up to line 34; line 39 then hands over to scene 1 on camp screen (1, 3).
    for (int i = 0; i < 600 && !Traced("StoryScene01FirstFight"); ++i) Answer();
    ASSERT_TRUE(Traced("StoryScene01FirstFight"));
    EXPECT_EQ(CurrentScreenX, 1);
    EXPECT_EQ(CurrentScreenY, 3);
    EXPECT_EQ(StoryFlags[2], 2);
    EXPECT_EQ(Cast[2].status, 1);
    EXPECT_EQ(CompanionKind, 1);
    EXPECT_EQ(Money, 1250);
    EXPECT_EQ(Items[15][1].owned, 5);
    EXPECT_EQ(Items[15][8].owned, 2);
    EXPECT_EQ(Items[15][30].owned, 1);
    EXPECT_EQ(Characters[8].weaponEntry, 1);
    EXPECT_EQ(CurrentCharacter, 8);
    EXPECT_EQ(EventRunning, 1);

    for (int i = 0; i < 2000 && EventRunning == 1; ++i) Answer();
    ASSERT_EQ(EventRunning, 0);
    EXPECT_EQ(CurrentCharacter, 2);
    EXPECT_EQ(CurrentScreenX, 0);
    EXPECT_EQ(CurrentScreenY, 3);
    EXPECT_EQ(ActorX[1], 750);
    EXPECT_EQ(Actors[4].code, "zinu");
}

TEST_F(CampStoryPlay, TheRecordBookExplainsItselfThenOpensTheSaveScreen) {
    NewGame();
    StoryFlags[2] = 2;
    CurrentScreenX = 2;
    CurrentScreenY = 3;
    ActorX[1] = 100.0f;   // away from the book
    EnterScreen(0);
    Passes(2);
    ASSERT_EQ(EventRunning, 0);
    ASSERT_EQ(Actors[6].itemCategory, 19);
    ASSERT_EQ(Actors[6].itemEntry, 6);
    ActorX[1] = ActorX[6];
    ActorY[1] = ActorY[6];
    for (int i = 0; i < 20 && !Traced("SavePointScene"); ++i) Pass();
    ASSERT_TRUE(Traced("SavePointScene"));
    EXPECT_EQ(StoryFlags[83], 1);
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(ScriptLines[2].command, 224);
    EXPECT_EQ(ScriptLines[3].command, 0);
    for (int i = 0; i < 200 && GameState != kStateSaveScreen; ++i) Answer();
    EXPECT_EQ(GameState, kStateSaveScreen);
}

TEST_F(CampStoryPlay, TheHallReportPlaysItsFiveScenesAsOneEventAndMovesTheChapterOn) {
    NewGame();
    StoryFlags[2] = 2;
    StoryFlags[8] = 6;
    std::string scene;
    SetSceneDumpHook([&](const SceneDump& d) { scene = d.scene; });
    CurrentScreenX = 0;
    CurrentScreenY = 3;
    EnterScreen(0);
    EXPECT_TRUE(Traced("CampSceneHallReport"));
    EXPECT_EQ(StoryFlags[8], 7);
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(ScriptLines[29].command, 0);   // leader 8: no line of the leader's own
    EXPECT_EQ(ScriptLines[28].command, 53);

    // What scene 3's lines do, seen at the pass in which each stop is reached.
    int bikkuriPlays = 0, bikkuriAtThirteen = -1, bikkuriAtThirtySeven = -1;
    int orgelOpens = 0;
    bool sawShake10 = false, sawShake8 = false, sawEveningTint = false;
    int handOverTime = 0;
    std::string handOverTrack;
    for (int i = 0; i < 20000 && EventRunning == 1; ++i) {
        Answer();
        for (const std::string& call : recorder().callsStartingWith("MusicOpen ")) {
            if (call.find("orgel") != std::string::npos) ++orgelOpens;
        }
        for (size_t k = 1; k < SoundNames[2].size(); ++k) {
            if (SoundNames[2][k].find("bikkuri1") == std::string::npos) continue;
            const std::string play = "SoundPlay " + std::to_string(SoundBuffers[20 + k]) + " once";
            bikkuriPlays += static_cast<int>(recorder().callsStartingWith(play).size());
        }
        if (scene != "hall.s03") continue;
        if (ScriptPos == 14 && bikkuriAtThirteen < 0) {
            bikkuriAtThirteen = bikkuriPlays;
            sawShake10 = QuakeFrames > 0 && QuakeFrames <= 10;
        }
        if (ScriptPos == 29 && !sawEveningTint) {
            sawEveningTint = TimeOfDay == 2 && FadeToColor == 0xFFBB77 && FadeToColor2 == 0xFFDD99;
        }
        if (ScriptPos == 36 && bikkuriAtThirtySeven < 0) bikkuriAtThirtySeven = bikkuriPlays;
        if (ScriptPos == 38) sawShake8 = sawShake8 || (QuakeFrames > 0 && QuakeFrames <= 8);
        if (ScriptPos >= 68 && handOverTime == 0) {
            handOverTime = TimeOfDay;
            handOverTrack = CurrentTrack;
        }
    }
    ASSERT_EQ(EventRunning, 0);
    EXPECT_EQ(scene, "hall.s02");
    EXPECT_GE(bikkuriAtThirteen, 1);
    EXPECT_TRUE(sawShake10);
    EXPECT_TRUE(sawEveningTint);
    EXPECT_TRUE(sawShake8);
    EXPECT_EQ(bikkuriPlays, bikkuriAtThirtySeven);   // line 37 shakes without a sound
    EXPECT_EQ(orgelOpens, 1);                          // scene 2 does not start the music box again
    EXPECT_EQ(CurrentTrack, "orgel");
    EXPECT_EQ(StoryFlags[9], 5);
    EXPECT_EQ(StoryFlags[3], 2);
    EXPECT_EQ(TimeOfDay, 1);
    EXPECT_EQ(CurrentScreenX, 0);
    EXPECT_EQ(CurrentScreenY, 3);
    EXPECT_EQ(ActorX[1], 450);
    EXPECT_EQ(ActorY[1], 350);
    EXPECT_EQ(ActorX[6], 720);
    EXPECT_EQ(ActorY[6], 240);
}

}  // namespace
