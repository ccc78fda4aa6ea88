// The picture of a hit on the test field screen: the leader's blow lands on a monster, which
// shows the hit flash and its damage number rising over it.
#include <gtest/gtest.h>

#include "base/random.h"
#include "combat/hit_checks.h"
#include "combat/hit_fixture.h"
#include "combat/technique_loading.h"
#include "media/picture_loader.h"
#include "shell/field_frame.h"
#include "shell/field_test_support.h"
#include "shell/main_loop.h"
#include "shell/test_field_screen.h"

namespace {

using namespace game;

class HitGolden : public fieldframetest::FieldFrameTest {
protected:
    HitGolden() : FieldFrameTest(testsupport::FixtureOptions{.copyData = true}) {}
    void SetUp() override {
        FieldFrameTest::SetUp();
        base::SeedRandom(2024);
        ASSERT_TRUE(fieldscreen::WriteTestPictures());
        fieldscreen::BuildTestFieldScreen(5);
        fieldscreen::PlaceTestCast();
        for (int s = 6; s <= 10; ++s) Actors[static_cast<size_t>(s)].state = 0;
        GameState = kStateField;
    }
};

TEST_F(HitGolden, ABlowOnAMonsterWithItsFlashAndNumber) {
    // The leader at (420, 300) looking toward larger x strikes the monster at (520, 250).
    Actors[1].facing = 1;
    Actors[1].attack = 140;
    Actors[5].hp = 500;
    Actors[5].maxHp = 500;
    Actors[5].hitWidth = 40;
    Actors[5].hitDepth = 60;
    Actors[5].hitHeight = 100;
    Actors[5].moveFactor = 1.0f;
    Actors[5].elementFactor.fill(1.0f);
    Actors[5].code = "zgob";
    Actors[5].subCode = "zgob";
    Actors[5].weaponCode = "W000";
    Actors[5].visualHeight = 64;
    LoadActorSheets(5);
    LoadActorTechnique(5, "zgobkam1");
    AttackScale[1] = 1.0f;
    combattest::HitTest::GiveAttack(1, 1, {.x1 = -150, .x2 = 10, .y1 = -80, .y2 = 80});
    AttackWindow[1] = 3;
    RunFrames(4, RunFieldFrame);
    ASSERT_EQ(QuitRequest, 0);
    EXPECT_EQ(Actors[5].hp, 500 - 140);
    EXPECT_TRUE(MatchesGolden("combat_hit_4"));
}

}  // namespace
