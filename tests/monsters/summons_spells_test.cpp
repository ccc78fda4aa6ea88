// Summons, elemental spells and projectiles: which slots they fill, where the new monsters start,
// their speeds and overrides, the reinforcements of two bosses and the cleared-screen cases.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/random.h"
#include "field/screens.h"
#include "monster_fixture.h"
#include "monsters/kind_table.h"
#include "monsters/spells.h"
#include "monsters/summons.h"

namespace {

using namespace game;
using montest::MonsterTest;

// Casts summons, spells and shots from a monster standing at (400, 300) in slot 5 and checks what
// appears in slots 5 to 10. Kinds get recognisable codes, so a slot's code tells which kind was
// spawned there, while "ztst" marks a monster the test placed itself. Random draws are scripted in
// the order the code consumes them, with the spawn's stat rolls ahead of the caller's own. Slots
// filled by one call stay filled for the next, so later casts in a test land in higher slots
// unless the test frees them.
class SummonsTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        for (int k : {2, 3, 4, 5, 11, 15, 21, 22, 23, 24, 32, 34, 35}) {
            MonsterKindRecord& kind = MonsterKinds[static_cast<size_t>(k)];
            kind.name = "召喚" + std::to_string(k);
            kind.code = "zk" + std::to_string(k);
            kind.baseHp = 30;
            kind.expBase = 9;
            kind.pointsBase = 9;
            kind.moveFactor = 1.0f;
            kind.kindFactor = 1.0f;
            kind.spawnRuleX = 500;   // a fixed spot: the spawn itself draws only the four stat rolls
            kind.spawnRuleY = 300;
        }
        ActorX[1] = 200;
        ActorY[1] = 250;
    }
    // A script of draws for code that spawns: each spawn takes four stat rolls first (0 here).
    static std::vector<float> AfterSpawns(std::initializer_list<std::vector<float>> perSpawn) {
        std::vector<float> out;
        for (const std::vector<float>& draws : perSpawn) {
            // AfterSpawns({{0.5f, 0.5f}}) gives 0, 0, 0, 0, 0.5, 0.5. Without the four leading
            // zeros the stat rolls would eat the values meant for placement.
            out.insert(out.end(), {0.0f, 0.0f, 0.0f, 0.0f});
            out.insert(out.end(), draws.begin(), draws.end());
        }
        return out;
    }
    // Index 0 is slot 5 and index 5 is slot 10; a state of 0 means the slot is free.
    static std::vector<int> States() {
        std::vector<int> out;
        for (int s = 5; s <= 10; ++s) out.push_back(Actors[static_cast<size_t>(s)].state);
        return out;
    }
    // State -1 sets up a dying monster, which some summons may overwrite.
    static void Occupy(int slot, int state = 1) {
        PlaceMonster(slot, 600, 300);
        Actors[static_cast<size_t>(slot)].state = state;
    }
};

TEST_F(SummonsTest, TheRingFillsEveryFreeSlotFromTheBossSpotTowardsTheLeader) {
    Occupy(7);
    Occupy(9);
    Actors[5].state = 0;   // an empty boss slot still lends its last position
    ActorX[5] = 500;
    ActorY[5] = 320;
    SummonAroundBoss();
    // Slot 5 is free too, yet the ring leaves it at 0 and fills only 6, 8 and 10.
    EXPECT_EQ(States(), (std::vector<int>{0, 1, 1, 1, 1, 1}));
    for (int s : {6, 8, 10}) {
        EXPECT_EQ(Actors[static_cast<size_t>(s)].code, "zk2");
        EXPECT_FLOAT_EQ(ActorX[static_cast<size_t>(s)], 500);
        // Both speeds are negative because the leader at (200, 250) is left of and above the start
        // at (500, 320).
        EXPECT_LE(SpawnSpeedX[static_cast<size_t>(s)], -1);
        EXPECT_GE(SpawnSpeedX[static_cast<size_t>(s)], -4);
        EXPECT_LE(SpawnSpeedY[static_cast<size_t>(s)], -1);
    }
    EXPECT_EQ(Actors[7].code, "ztst");
}

TEST_F(SummonsTest, TheRandomPlaceSummonTakesOverADyingSlotButNeverOnAClearedScreen) {
    Occupy(6);
    Occupy(7, -1);
    ActorX[4] = 300;
    // After the stat rolls, the two halves choose the place. The resulting y of 290 differs from
    // the kind's fixed 300, so it shows the summon overriding the spawn position.
    base::ScriptRandom(AfterSpawns({{0.5f, 0.5f}}));
    SummonAtRandomPlace(4);
    EXPECT_EQ(Actors[7].code, "zk3");
    EXPECT_FLOAT_EQ(ActorX[7], 500);
    EXPECT_FLOAT_EQ(ActorY[7], 290);
    EXPECT_EQ(Invulnerable[7], 12);
    EXPECT_EQ(Actors[7].facing, 1);   // the leader stands left of the caster

    Occupy(7, -1);
    // 650 and 0 differ from the 500 and 12 a successful summon writes, so even a partial overwrite
    // of the dying slot would show.
    ActorX[7] = 650;
    Invulnerable[7] = 0;
    CurrentScreen().monstersLeft = 0;
    SummonAtRandomPlace(5);
    EXPECT_EQ(Actors[7].state, -1);
    EXPECT_EQ(Actors[7].code, "ztst");
    EXPECT_FLOAT_EQ(ActorX[7], 650);
    EXPECT_EQ(Invulnerable[7], 0);
}

TEST_F(SummonsTest, TheScreenLimitedSummonLooksOnlyWithinTheLimit) {
    // The limit counts slots from 6 upwards: 2 covers slots 6 and 7, both taken, so nothing comes,
    // and 3 opens slot 8.
    CurrentScreen().maxMonsters = 2;
    Occupy(6);
    Occupy(7);
    SummonWithinScreenLimit();
    EXPECT_EQ(States(), (std::vector<int>{1, 1, 1, 0, 0, 0}));
    CurrentScreen().maxMonsters = 3;
    base::ScriptRandom({0.1f});
    SummonWithinScreenLimit();
    EXPECT_EQ(Actors[8].code, "zk4");
    CurrentScreen().maxMonsters = 40;   // never past slot 10
    // Only slots 9 and 10 are still free, so the later calls find no place and must change
    // nothing.
    for (int i = 0; i < 5; ++i) SummonWithinScreenLimit();
    EXPECT_EQ(States(), (std::vector<int>{1, 1, 1, 1, 1, 1}));
}

TEST_F(SummonsTest, WithEverySlotTakenOnlyStarsReplaceAndOrbsRewrite) {
    for (int s = 6; s <= 10; ++s) Occupy(s);
    for (int element : {1, 2, 3, 4}) {
        Actors[5].element = element;
        CastElementalSpell(5);
        for (int s = 6; s <= 10; ++s) EXPECT_EQ(Actors[static_cast<size_t>(s)].code, "ztst") << element;
    }
    // Element 6 has to run before element 5, because it is expected to keep the "ztst" codes that
    // the stars then replace. It only rewrites the experience and points values.
    Actors[5].element = 6;
    CastElementalSpell(5);
    for (int s = 6; s <= 10; ++s) {
        EXPECT_EQ(Actors[static_cast<size_t>(s)].code, "ztst");
        EXPECT_EQ(Actors[static_cast<size_t>(s)].expValue, 2);
        EXPECT_EQ(Actors[static_cast<size_t>(s)].pointsValue, 2);
    }
    Actors[5].element = 5;
    ActorTarget[5] = 1;
    CastElementalSpell(5);
    // The stars leave 72 degrees apart, starting at -18.
    const float directions[] = {-18, 54, 126, 198, 270};
    for (int s = 6; s <= 10; ++s) {
        const size_t i = static_cast<size_t>(s);
        EXPECT_EQ(Actors[i].code, "zk35");
        EXPECT_EQ(Invulnerable[i], 55);
        const double angle = std::atan2(SpawnSpeedY[i], SpawnSpeedX[i]) * 180 / M_PI;
        // atan2 reports 198 degrees as -162, so the difference is taken modulo 360 before
        // comparing.
        EXPECT_NEAR(std::remainder(angle - directions[s - 6], 360.0), 0, 1e-3);
        EXPECT_NEAR(std::hypot(MonWorkA[i], MonWorkB[i]), 0.25, 1e-5);
        EXPECT_EQ(Actors[i].facing, 1);   // the leader is left of every star
    }
}

TEST_F(SummonsTest, FireElementPlacesAnEllipseAndAnAimedObjectShrinksIt) {
    Actors[5].element = 1;
    ActorTarget[5] = 1;
    // R = 50 + 100, angle 0; object 1: aimed with speed 2 + 2; object 2: standing; ...
    std::vector<float> draws{100.0f / 150, 0.0f};
    // The radius and angle are drawn once, before any spawn. The first object takes two draws
    // after its stat rolls, one to be aimed and one for its speed; the others take one and stand
    // still.
    for (const float f : AfterSpawns({{0.0f, 0.4f}, {0.9f}, {0.9f}, {0.9f}, {0.9f}})) draws.push_back(f);
    base::ScriptRandom(draws);
    CastElementalSpell(5);
    // Objects sit 1.25 radians apart around the caster, with the vertical radius divided by 1.5.
    // The first lands at about (542.3, 268.5).
    EXPECT_NEAR(ActorX[6], 400 + std::sin(1.25) * 150, 1e-3);
    EXPECT_NEAR(ActorY[6], 300 - std::cos(1.25) * 150 / 1.5, 1e-3);
    EXPECT_NEAR(std::hypot(SpawnSpeedX[6], SpawnSpeedY[6]), 4, 1e-4);
    // With the radius now 4, the second object lands at about x 402.4 instead of far out on the
    // ellipse.
    EXPECT_NEAR(ActorX[7], 400 + std::sin(2.5) * 4, 1e-3);   // the speed became the radius
    EXPECT_FLOAT_EQ(SpawnSpeedX[7], 0);
    for (int s = 6; s <= 10; ++s) {
        // The kind's experience base is 9, so 0 shows the spell clearing the reward of what it
        // spawned.
        EXPECT_EQ(Actors[static_cast<size_t>(s)].expValue, 0);
        EXPECT_EQ(Invulnerable[static_cast<size_t>(s)], 55);
    }
}

TEST_F(SummonsTest, WaterAndWindSpellsFlyOnlyInWindAreas) {
    ActorTarget[5] = 1;
    Actors[5].element = 2;
    AreaName = "森";
    CastElementalSpell(5);
    EXPECT_EQ(Invulnerable[6], 55);
    EXPECT_FLOAT_EQ(SpawnSpeedX[6], 0);
    EXPECT_EQ(Actors[6].hp, 1);
    // Only the area name changes between the two casts. The first object still holds slot 6, so
    // the second goes to slot 7, where it moves and has a much shorter invulnerability.
    AreaName = "風の神殿";
    CastElementalSpell(5);
    EXPECT_EQ(Invulnerable[7], 5);
    EXPECT_GT(std::hypot(SpawnSpeedX[7], SpawnSpeedY[7]), 0.9);
}

TEST_F(SummonsTest, ValReinforcementsComeFiveAtAQuarterOrOneAroundTheLeader) {
    Actors[5].code = "zval";
    Actors[5].element = 0;
    // Level 1 and base hit points b spawn with rounded((1 + b) * 1.4): 42, 41 and 43, whose
    // quarters 10.5, 10.25 and 10.75 round to 10, 10 and 11.
    struct Case { int32_t hp; int32_t quarter; } cases[] = {{29, 10}, {28, 10}, {30, 11}};
    for (const Case& c : cases) {
        // The previous case filled these slots, and the group of five comes only when they are
        // free.
        for (int s = 6; s <= 10; ++s) Actors[static_cast<size_t>(s)].state = 0;
        MonsterKinds[23].baseHp = c.hp;
        CastElementalSpell(5);
        for (int s = 6; s <= 10; ++s) {
            // Rounding 10.5 to 10 rather than 11 means halves go to the even number, which the
            // first case pins down.
            EXPECT_EQ(Actors[static_cast<size_t>(s)].hp, c.quarter) << c.hp;
            EXPECT_FLOAT_EQ(ActorZ[static_cast<size_t>(s)], -320);
            EXPECT_EQ(Invulnerable[static_cast<size_t>(s)], 65);
        }
    }
    for (int s = 6; s <= 10; ++s) Actors[static_cast<size_t>(s)].state = 0;
    // A single occupied slot is enough to switch from five weak monsters to one stronger one,
    // placed in the next free slot.
    Occupy(6);
    MonsterKinds[23].baseHp = 30;
    CastElementalSpell(5);
    EXPECT_EQ(States(), (std::vector<int>{1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(Actors[7].hp, 36);   // 43 / 1.2
    EXPECT_GE(ActorX[7], 100);
    // The upper bound is 150 right of the leader at x 200.
    EXPECT_LE(ActorX[7], 350);   // around the leader, clamped to the field
}

TEST_F(SummonsTest, AReinforcementWithNoFreeSlotIsSkipped) {
    Actors[5].code = "zval";
    for (int s = 6; s <= 10; ++s) Occupy(s);
    // Slot 0 is blanked so that a summon written there for want of a free slot would be visible.
    Actors[0] = {};
    CastElementalSpell(5);
    EXPECT_EQ(Actors[0].state, 0);
    EXPECT_EQ(Actors[0].code, "");
    Actors[5].code = "zdea";
    CastElementalSpell(5);
    EXPECT_EQ(Actors[0].state, 0);
}

TEST_F(SummonsTest, FragmentsMayTakeTheBossSlotAndNeverStandStill) {
    Actors[5].state = 0;
    PlaceMonster(6, 300, 300);
    base::ScriptRandom(AfterSpawns({{0.5f, 0.5f, 0.0f}}));   // slot 5: speeds 0 and 0 -> 10, upwards -20
    // Slot 6 is the source and stays as it is; the fragments fill slot 5 as well as 7 to 10,
    // unlike the ring summon, which skips slot 5.
    ScatterFragments(6);
    EXPECT_EQ(Actors[5].code, "zk11");
    EXPECT_FLOAT_EQ(SpawnSpeedX[5], 10);
    EXPECT_FLOAT_EQ(SpawnSpeedZ[5], -20);
    EXPECT_EQ(States(), (std::vector<int>{1, 1, 1, 1, 1, 1}));
    CurrentScreen().monstersLeft = 0;
    for (int s = 7; s <= 10; ++s) Actors[static_cast<size_t>(s)].state = 0;
    ScatterFragments(6);
    EXPECT_EQ(Actors[7].state, 0);   // fragments are kind 11: none on a cleared screen
}

TEST_F(SummonsTest, ShotsAndThrows) {
    // The three calls in this test fill slots 6, 7 and 8 in turn, so their order fixes the indices
    // checked.
    FireShotAtLeader(5);
    EXPECT_EQ(Actors[6].code, "zk21");
    EXPECT_NEAR(std::hypot(SpawnSpeedX[6], SpawnSpeedY[6]), 5, 1e-4);
    EXPECT_LT(SpawnSpeedX[6], 0);
    EXPECT_EQ(Invulnerable[6], 12);

    Actors[5].code = "zmil";
    Actors[5].facing = 0;
    base::ScriptRandom(AfterSpawns({{0.0f, 0.0f}}));
    ThrowOrDropProjectiles(5);
    EXPECT_EQ(Actors[7].code, "zk15");
    // Facing 0 throws to the right: the start is 50 beyond the caster's 400 and the knock speed is
    // positive. The invulnerability of 20 goes to the caster in slot 5, not to the projectile.
    EXPECT_FLOAT_EQ(ActorX[7], 450);
    EXPECT_DOUBLE_EQ(KnockSpeedX[7], 13);
    EXPECT_FLOAT_EQ(MonFallSpeed[7], -4);
    EXPECT_EQ(Invulnerable[5], 20);

    SpawnSpeedX[5] = 1;   // the boss's mode: the placed shot moves only when the caster is right of the leader
    PlaceShotNearCaster(5);
    EXPECT_EQ(Actors[8].code, "zk22");
    EXPECT_LT(ActorX[8], 400);
    EXPECT_EQ(Invulnerable[8], 30);
}

}  // namespace
