// Monsters of several kinds drawn from the kit's sheets and technique files at fixed frames: a
// dog mid-bite, a minotaur in its swing, a lich casting, a demon fading in, with an afterimage
// trail and the flash of a monster that cannot be hit.
#include <gtest/gtest.h>

#include <string>

#include "base/random.h"
#include "combat/technique_loading.h"
#include "media/picture_loader.h"
#include "media/tint.h"
#include "monsters/monster_drawing.h"
#include "monsters/motion_step.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "support/game_fixture.h"

namespace {

using namespace game;

class MonsterGolden : public testsupport::GameFixture {
protected:
    static void Place(int slot, const char* code, float x, float y, const char* technique) {
        const size_t s = static_cast<size_t>(slot);
        ActorRecord& a = Actors[s];
        a.state = 5;
        a.name = code;
        a.code = code;
        a.subCode = code;
        a.weaponCode = "W000";
        a.hp = a.maxHp = 100;
        a.kindFactor = 1.0f;
        a.tint = 0xFFFFFF;
        a.hitWidth = 40;
        ActorX[s] = x;
        ActorY[s] = y;
        LoadActorSheets(slot);
        LoadActorTechnique(slot, technique);
    }
};

TEST_F(MonsterGolden, FourKindsAtFixedFrames) {
    base::SeedRandom(15);
    WorldTint2 = 0xFFFFFF;
    ASSERT_TRUE(LoadScrambledTexture(15, "data\\qlcg\\ic2\\kage.qas"));
    Place(5, "zinu", 140, 260, "zinuwaz1");
    Place(6, "zmin", 300, 330, "zminwaz1");
    Place(7, "zlic", 460, 250, "zlicwazL1");
    Place(8, "zdem", 540, 380, "zdemwaz2");
    MonsterFadeMode[8] = 1;   // the demon has just appeared
    MonsterFadeStep[8] = 0;
    AfterimageOn[6] = 1;      // the minotaur's swing leaves a trail
    AfterimageLength[6] = 3;
    Invulnerable[5] = 40;     // the dog was just hit: it flashes
    Actors[7].facing = 1;
    RunFrames(12, [] {
        for (int s = 5; s <= 8; ++s) MonsterMotionStep(s);
    });
    EXPECT_TRUE(MatchesGolden("monsters_four_kinds"));
}

}  // namespace
