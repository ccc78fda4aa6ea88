// Monsters of the beast, insect, skull, lost body and horse families started by their own
// thinks and drawn mid-attack from the kit's sheets and technique files.
#include <gtest/gtest.h>

#include <vector>

#include "base/random.h"
#include "media/picture_loader.h"
#include "media/tint.h"
#include "monsters/behaviour_frame.h"
#include "monsters/behaviours_beasts.h"
#include "monsters/behaviours_skulls.h"
#include "monsters/monster_drawing.h"
#include "party/actors.h"
#include "party/party_records.h"
#include "support/game_fixture.h"

namespace {

using namespace game;

class BehaviourGolden : public testsupport::GameFixture {
protected:
    static void Place(int slot, const char* code, const char* sheet, float x, float y) {
        const size_t s = static_cast<size_t>(slot);
        ActorRecord& a = Actors[s];
        a.state = 1;
        a.name = code;
        a.code = code;
        a.subCode = sheet;
        a.weaponCode = "W000";
        a.hp = a.maxHp = 100;
        a.kindFactor = 1.0f;
        a.tint = 0xFFFFFF;
        a.hitWidth = 40;
        a.actionRange = 30;
        ActorX[s] = x;
        ActorY[s] = y;
        LoadActorSheets(slot);
    }
    static float Roll(int r) { return (static_cast<float>(r) + 0.5f) / 30.0f; }
};

TEST_F(BehaviourGolden, SixFamiliesMidAttack) {
    WorldTint2 = 0xFFFFFF;
    ASSERT_TRUE(LoadScrambledTexture(15, "data\\qlcg\\ic2\\kage.qas"));
    CompanionKind = 0;
    ActorX[1] = 330;
    ActorY[1] = 300;
    Place(5, "zjab", "zjag", 180, 280);   // jaguar: roll 10, inside 320 by 56
    Place(6, "zbee", "zbee", 470, 270);   // bee: roll 10, inside 220 by 120
    Place(7, "zskp", "zskp", 110, 350);   // skull chimp: roll 8 at any distance
    Place(8, "zlos", "zloa", 560, 340);   // lost body of the ember colour: roll 10
    Actors[8].tint = 0xFF8844;
    Place(9, "zskl", "zskl", 240, 330);   // skull fighter of level 11: roll 15, inside 200 by 80
    Actors[9].level = 11;
    Place(10, "zsea", "zseah", 420, 335);  // horse of element 2: roll 10, inside 300 by 120
    Actors[10].element = 2;
    // One roll per think in slot order on the first frame; afterwards all are busy.
    base::ScriptRandom({Roll(10), Roll(10), Roll(8), Roll(10), Roll(15), Roll(10)});
    BehaviourProc acts[] = {JaguarAct, BeeAct, SkullChimpAct, LostBodyAct, SkeletonAct, HorseAct};
    RunFrames(11, [&] {
        for (int s = 5; s <= 10; ++s) acts[s - 5](s);
    });
    for (int s = 5; s <= 10; ++s) EXPECT_EQ(Actors[static_cast<size_t>(s)].state, 5) << s;
    EXPECT_TRUE(MatchesGolden("behaviours_six_families_mid_attack"));
}

}  // namespace
