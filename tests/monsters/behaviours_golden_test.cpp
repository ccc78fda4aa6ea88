// Later monsters drawn from the kit mid-attack: each starts its attack from its own think (with
// the leader placed inside that attack's window) and strikes a few frames later.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/random.h"
#include "media/picture_loader.h"
#include "media/tint.h"
#include "monsters/behaviours_casters.h"
#include "monsters/behaviours_floaters.h"
#include "monsters/behaviours_forest.h"
#include "monsters/behaviours_small.h"
#include "party/actors.h"
#include "party/party_records.h"
#include "support/game_fixture.h"

namespace {

using namespace game;

// One monster: where it stands, the roll that starts its attack and where the leader is then.
struct Striker {
    const char* code;
    const char* sheet;
    void (*act)(int);
    int state;    // the state its attack starts from
    float x;
    float y;
    int roll;     // over an actionRange of 100
    float leaderDx;
    float leaderDy;
    std::vector<float> more;   // further draws of that think
    int element;
};

class LaterKindsGolden : public testsupport::GameFixture {
protected:
    // Places the strikers in slots 5.., starts each one's attack in its first frame and lets
    // `frames` frames pass in all.
    void Strike(const std::vector<Striker>& strikers, int frames) {
        base::SeedRandom(17);
        WorldTint2 = 0xFFFFFF;
        CompanionKind = 0;
        Actors[1].hp = 100;
        ASSERT_TRUE(LoadScrambledTexture(15, "data\\qlcg\\ic2\\kage.qas"));
        for (size_t i = 0; i < strikers.size(); ++i) {
            const Striker& k = strikers[i];
            const int slot = 5 + static_cast<int>(i);
            ActorRecord& a = Actors[static_cast<size_t>(slot)];
            a.state = k.state;
            a.name = a.code = k.code;
            a.subCode = k.sheet;
            a.weaponCode = "W000";
            a.hp = a.maxHp = 100;
            a.kindFactor = 1.0f;
            a.tint = 0xFFFFFF;
            a.hitWidth = 40;
            a.actionRange = 100;
            a.element = k.element;
            ActorX[static_cast<size_t>(slot)] = k.x;
            ActorY[static_cast<size_t>(slot)] = k.y;
            ActorZ[static_cast<size_t>(slot)] = k.code == std::string("zbea") ? -40.0f : 0.0f;
            LoadActorSheets(slot);
        }
        int frame = 0;
        RunFrames(frames, [&] {
            ++frame;
            for (size_t i = 0; i < strikers.size(); ++i) {
                const Striker& k = strikers[i];
                const int slot = 5 + static_cast<int>(i);
                if (frame == 1) {
                    ActorX[1] = k.x + k.leaderDx;
                    ActorY[1] = k.y + k.leaderDy;
                    std::vector<float> draws{(static_cast<float>(k.roll) + 0.5f) / 100};
                    draws.insert(draws.end(), k.more.begin(), k.more.end());
                    base::ScriptRandom(draws);
                }
                k.act(slot);
            }
            ActorX[1] = 2000;   // out of every window once the attacks have started
        });
        for (size_t i = 0; i < strikers.size(); ++i) {
            EXPECT_EQ(Actors[5 + i].state, 5) << strikers[i].code << " did not start its attack";
        }
    }
};

TEST_F(LaterKindsGolden, FloaterSekhmetCactusAndSmallMonstersMidAttack) {
    Strike(
        {
            {"zbea", "zbea", FloaterAct, 2, 110, 220, 10, 100, 0, {}, 0},
            {"zsek", "zsek", SekhmetAct, 1, 250, 300, 10, -120, 20, {}, 0},
            {"zsab", "zsab", CactusAct, 1, 380, 240, 11, 300, 0, {}, 0},
            {"zkob", "zkob", KoboldAct, 1, 470, 360, 10, -100, 0, {}, 0},
            {"zkom", "zkomb", BatAct, 1, 560, 200, 10, 120, 30, {}, 0},
            {"zsne", "zsne", SkullSnakeAct, 1, 590, 330, 10, -100, 10, {}, 0},
        },
        8);
    EXPECT_TRUE(MatchesGolden("monsters_later_kinds_a"));
}

TEST_F(LaterKindsGolden, ForestMonstersAndCastersMidAttack) {
    Strike(
        {
            {"zwog", "zwog", WoodGoblinAct, 1, 110, 300, 11, 100, 30, {0.1f}, 0},
            {"zeat", "zeat", ManEaterAct, 1, 230, 230, 3, 20, 10, {}, 0},
            {"zang", "zang", AnglerAct, 1, 340, 350, 13, -150, 20, {}, 0},
            {"zhli", "zhli", NecromancerAct, 1, 440, 240, 10, 500, 100, {}, 1},
            {"zmum", "zmum", MummyAct, 1, 510, 360, 10, -100, 10, {0.2f}, 0},
            {"zdea", "zdea", ArchDemonAct, 1, 590, 260, 12, 200, 50, {}, 0},
        },
        8);
    EXPECT_TRUE(MatchesGolden("monsters_later_kinds_b"));
}

}  // namespace
