// One monster of each family of the skeleton, flier, wraith, dragon and statue behaviours, each
// started into an attack by its own think and drawn from the kit's sheets a few frames later.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/random.h"
#include "combat/technique_loading.h"
#include "media/picture_loader.h"
#include "media/tint.h"
#include "monsters/behaviours_dragons.h"
#include "monsters/behaviours_fliers.h"
#include "monsters/behaviours_lancers.h"
#include "monsters/behaviours_statues.h"
#include "monsters/behaviours_wraiths.h"
#include "monsters/monster_drawing.h"
#include "party/actors.h"
#include "party/party_records.h"
#include "support/game_fixture.h"

namespace {

using namespace game;

class KindGolden : public testsupport::GameFixture {
protected:
    struct Pose {
        int slot;
        const char* code;
        const char* subCode;
        float x;
        float y;
        int actionRange;
        void (*act)(int);
        std::vector<float> draws;   // the roll and the draws of the rule that starts the attack
    };
    static void Place(const Pose& p) {
        const size_t s = static_cast<size_t>(p.slot);
        ActorRecord& a = Actors[s];
        a.state = 1;
        a.name = p.code;
        a.code = p.code;
        a.subCode = p.subCode;
        a.weaponCode = "W000";
        a.hp = a.maxHp = 100;
        a.kindFactor = 1.0f;
        a.tint = 0xFFFFFF;
        a.hitWidth = 40;
        a.actionRange = p.actionRange;
        ActorX[s] = p.x;
        ActorY[s] = p.y;
        LoadActorSheets(p.slot);
        LoadActorTechnique(p.slot, std::string(p.code) + "kam1");
    }
};

TEST_F(KindGolden, SixFamiliesMidAttack) {
    WorldTint2 = 0xFFFFFF;
    CompanionKind = 0;
    ASSERT_TRUE(LoadScrambledTexture(15, "data\\qlcg\\ic2\\kage.qas"));
    ActorX[1] = 320;
    ActorY[1] = 300;
    const std::vector<Pose> poses = {
        {5, "zsll", "zsll", 150, 260, 100, SkullLancerAct, {10.5f / 100}},
        {6, "zhar", "zhar", 420, 220, 100, HarpyAct, {0.5f / 100}},
        {7, "zman", "zman", 540, 300, 100, MantaAct, {10.5f / 100, 0.1f}},
        {8, "zgri", "zgri", 200, 370, 110, GriffonAct, {11.5f / 110, 0.1f}},
        {9, "zwyv", "zwyc", 470, 390, 70, WyvernAct, {4.5f / 105}},
        {10, "zdyu", "zdyu", 250, 330, 100, DullahanAct, {10.5f / 100}},
    };
    for (const Pose& p : poses) Place(p);
    ActorZ[9] = -60;   // the dragon flies
    base::SeedRandom(21);
    // Frame 1: each think starts its attack.
    RunFrames(1, [&] {
        for (const Pose& p : poses) {
            base::ScriptRandom(p.draws);
            p.act(p.slot);
            EXPECT_EQ(Actors[static_cast<size_t>(p.slot)].state, 5) << p.code;
        }
    });
    base::SeedRandom(21);
    RunFrames(9, [&] {
        for (const Pose& p : poses) p.act(p.slot);
    });
    EXPECT_TRUE(MatchesGolden("monsters_six_families_attacking"));
}

}  // namespace
