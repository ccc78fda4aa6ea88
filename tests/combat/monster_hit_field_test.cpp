// Monster attacks through the real frames: a guarding leader blocks a blow on the test field
// screen (golden picture of the spark), and a leader struck to 0 hit points collapses into the
// game-over screen.
#include <gtest/gtest.h>

#include "base/random.h"
#include "combat/technique_files.h"
#include "media/particles.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "party/leader_drawing.h"
#include "media/picture_loader.h"
#include "combat/technique_loading.h"
#include "party/leader_input.h"
#include "platform/input.h"
#include "script/event_script.h"
#include "script/script_commands.h"
#include "persist/game_start.h"
#include "shell/field_frame.h"
#include "shell/field_test_support.h"
#include "shell/front_end_fixture.h"
#include "shell/main_loop.h"
#include "shell/test_field_screen.h"

namespace {

using namespace game;

// A blow from the monster in slot 5, standing `ahead` pixels in front of the leader and facing it.
void OpenBlowOnLeader(float ahead) {
    const size_t m = 5;
    ActorX[m] = ActorX[1] + ahead;
    ActorY[m] = ActorY[1];
    Actors[m].facing = 1;
    Actors[m].state = 5;
    Actors[m].attack = 60;
    AttackIndex[m] = 1;
    AttackBoxX1[m][1] = 0;
    AttackBoxX2[m][1] = 120;
    AttackBoxY1[m][1] = -30;
    AttackBoxY2[m][1] = 30;
    AttackBoxZ1[m][1] = -150;
    AttackBoxZ2[m][1] = 0;
    AttackGuardable[m][1] = 1;
    AttackFactor[m][1] = 10;
    AttackStun[m][1] = 20;
    AttackHitSound[m][1] = 1;
    AttackKnockX[m][1] = -6;
    AttackKnockY[m][1] = 0;
    AttackName[m][1] = "zsccwaz1 5 1";
    AttackWindow[m] = 4;
}

class GuardGolden : public fieldframetest::FieldFrameTest {
protected:
    GuardGolden() : FieldFrameTest(testsupport::FixtureOptions{.copyData = true}) {}
};

TEST_F(GuardGolden, AGuardingLeaderBlocksTheBlowWithASpark) {
    base::SeedRandom(2024);
    ASSERT_TRUE(fieldscreen::WriteTestPictures());
    fieldscreen::BuildTestFieldScreen(5);
    fieldscreen::PlaceTestCast();
    // The third character with its own pictures, and a goblin with its sheet and attack.
    InitCharacters();
    CurrentCharacter = 3;
    SetupActiveCharacter();
    LoadLeaderPictures();
    LoadLeaderWeaponSprite();
    fieldscreen::PutBody(1, 420, 300, 1, 37, 80);
    Actors[5].code = "zgob";
    Actors[5].subCode = "zgob";
    Actors[5].weaponCode = "W000";
    LoadActorSheets(5);
    LoadActorTechnique(5, "zgobwaz1");
    GameState = kStateField;
    Actors[1].facing = 1;
    GuardGauge[1] = 100;
    plat::SetScriptedKey(kKeyGuard, true);
    OpenBlowOnLeader(60);
    RunFrames(1, RunFieldFrame);
    ASSERT_EQ(QuitRequest, 0);
    EXPECT_EQ(GuardGauge[1], 89);   // one frame of guarding, then the blow's factor
    EXPECT_EQ(AttackWindow[5], 0);
    EXPECT_EQ(Actors[1].hp, 37);
    EXPECT_EQ(Invulnerable[1], 40);
    RunFrames(2, RunFieldFrame);
    EXPECT_EQ(PlayerState, "DEF");
    EXPECT_TRUE(MatchesGolden("guard_block"));
    plat::ReleaseAllScriptedKeys();
}

class LeaderDefeat : public frontend::FrontEnd {};

TEST_F(LeaderDefeat, ALeaderStruckToNoHitPointsCollapsesIntoTheGameOverScreen) {
    StartAtTitle();
    StartNewGame(0);
    testsupport::SkipNewGameOpening();
    ASSERT_TRUE(game::RendPass());
    ASSERT_EQ(GameState, kStateField);
    Actors[1].hp = 1;
    Actors[1].facing = 1;
    OpenBlowOnLeader(50);
    Actors[5].code = "zgob";
    Actors[5].subCode = "zgob";
    Actors[5].maxHp = Actors[5].hp = 50;
    int frames = 0;
    while (GameState != kStateGameOver && frames < 600) {
        ASSERT_TRUE(game::RendPass());
        ASSERT_EQ(QuitRequest, 0);
        ++frames;
        if (frames == 1) {
            EXPECT_LE(Actors[1].hp, 0);
            EXPECT_EQ(PlayerState, "DOWN");
        }
    }
    EXPECT_EQ(GameState, kStateGameOver);
    EXPECT_EQ(PlayerState, "SIN");
    EXPECT_GT(frames, 5);   // the collapse motion plays before the screen changes
}

}  // namespace
