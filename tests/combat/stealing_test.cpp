// The leader's and the companion's steal steps.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/hit_checks.h"
#include "combat/hit_fixture.h"
#include "media/textures.h"
#include "menus/item_popup.h"

using namespace game;

namespace combattest {
namespace {

// Places thief and monster by hand, scripts the random draws, runs one steal step and reads the
// outcome from the monster's drop entry: a theft sets its dropA to 0, a failed attempt leaves it
// at 7. The leader and the companion both work from x 350, y 250, so the distances in the tests
// are measured from there.
class Stealing : public HitTest {
protected:
    void SetUp() override {
        HitTest::SetUp();
        Actors[1].facing = 0;   // looking toward smaller x
        Items[7][3].name = "herb";
        Items[7][4].name = "stone";
        ActorX[4] = 350;
        ActorY[4] = 250;
        CompanionKind = 1;
    }
    // A monster carrying item (7, 3) in entry j with chance `chance`.
    static void Carry(int slot, int j, int chance, int entry = 3) {
        ActorRecord& m = Actors[static_cast<size_t>(slot)];
        m.dropA[static_cast<size_t>(j)] = 7;
        m.dropB[static_cast<size_t>(j)] = entry;
        // This is a threshold, not a percentage: the steal succeeds when the rolled integer is
        // below it, so 300 against a range of 550 wins on rolls 0 to 299.
        m.dropC[static_cast<size_t>(j)] = chance;
    }
};

TEST_F(Stealing, TheLeaderTakesAnItemFromAMonsterInReach) {
    PutMonster(5, 300, 250);
    Actors[5].facing = 1;                 // its back to the leader: no penalty
    Carry(5, 1, 300);
    base::ScriptRandom({0.5f});           // Int(550 x 0.5) = 275 < 300
    LoadFixedTextures();                  // the popup is composed in panel texture C
    StealByPlayer();
    EXPECT_EQ(Actors[5].dropA[1], 0);
    EXPECT_EQ(Items[7][3].owned, 1);
    EXPECT_TRUE(SoundOnChannel(3, "\\data\\def\\kira1"));
    EXPECT_EQ(ItemPopupTimer, 300);
    EXPECT_TRUE(std::any_of(recorder().draws().begin(), recorder().draws().end(),
                            [](const plat::RecordedDraw& d) { return d.target == PanelTargetC; }));
    // The entry is gone for good: nothing more to take.
    base::ScriptRandom({0.0f});
    // The draw of 0.0 would win against any chance above zero, so the draw count of 0 shows that
    // an emptied entry is passed over before the roll.
    StealByPlayer();
    EXPECT_EQ(Items[7][3].owned, 1);
    EXPECT_EQ(base::RandomDrawCount(), 0);
}

TEST_F(Stealing, TheRollsRangeGrowsWithTheEntryAndAFacingMonster) {
    // The rows fit a range of 500 + 50 per entry number + 100 when the monster faces the leader,
    // less baseCritical, which counts twice with the gloves. Entry 2 face to face gives 500 + 100
    // + 100 = 700; entry 1 from behind with skill 50 and gloves gives 550 - 100 = 450. Draws of
    // 299.9 / range and 300 / range land on either side of the chance of 300.
    struct Case { const char* what; int j; int monsterFacing; int baseCritical; int equipCat, equipEntry; float draw; bool stolen; } cases[] = {
        {"entry 1 behind: 550", 1, 1, 0, 0, 0, 300.0f / 550, false},
        {"entry 1 behind: just under", 1, 1, 0, 0, 0, 299.9f / 550, true},
        {"entry 2 face to face: 700", 2, 0, 0, 0, 0, 299.9f / 700, true},
        {"entry 2 face to face: at it", 2, 0, 0, 0, 0, 300.0f / 700, false},
        {"entry 5: 750", 5, 1, 0, 0, 0, 299.9f / 750, true},
        {"skill 50 lowers it to 500", 1, 1, 50, 0, 0, 299.9f / 500, true},
        {"the thief's gloves double it: 450", 1, 1, 50, 13, 23, 299.9f / 450, true},
        {"the gloves in another category do not", 1, 1, 50, 12, 23, 300.0f / 500, false},
        {"no range left always succeeds", 1, 0, 2000, 0, 0, 0.999f, true},
    };
    for (const Case& c : cases) {
        PutMonster(5, 300, 250);
        Actors[5].facing = c.monsterFacing;
        Carry(5, c.j, 300);
        Characters[1].baseCritical = c.baseCritical;
        Characters[1].equipACategory = c.equipCat;
        Characters[1].equipAEntry = c.equipEntry;
        base::ScriptRandom({c.draw});
        StealByPlayer();
        EXPECT_EQ(Actors[5].dropA[static_cast<size_t>(c.j)] == 0, c.stolen) << c.what;
    }
}

TEST_F(Stealing, OnlySomeEntriesCanBeTaken) {
    PutMonster(5, 300, 250);
    Carry(5, 3, 1000);
    Carry(5, 4, 1000);
    StealByPlayer();
    EXPECT_EQ(Actors[5].dropA[3], 7);
    EXPECT_EQ(Actors[5].dropA[4], 7);
    EXPECT_EQ(base::RandomDrawCount(), 0);

    // The companion's facing runs opposite to the leader's: 1 looks toward smaller x, where the
    // monster stands.
    Actors[4].facing = 1;
    Carry(5, 5, 1000);
    StealByCompanion();
    EXPECT_EQ(Actors[5].dropA[5], 7);
    EXPECT_TRUE(SoundOnChannel(3, "\\data\\def\\yoke1"));   // the companion's miss
    // Item 4 instead of the default 3, so the count checked below can only come from this theft.
    Carry(5, 2, 1000, 4);
    base::ScriptRandom({0.0f});
    StealByCompanion();
    EXPECT_EQ(Actors[5].dropA[2], 0);
    EXPECT_EQ(Items[7][4].owned, 1);
}

TEST_F(Stealing, TheReachOfEachThief) {
    struct Case { const char* what; int thief, facing; float x, y, z; bool reached; } cases[] = {
        {"leader: 82 ahead, edge touches", 1, 0, 248, 250, 0, false},   // right edge 268 = 350 - 82
        {"leader: 82 ahead", 1, 0, 249, 250, 0, true},
        {"leader: 20 behind, edge touches", 1, 0, 390, 250, 0, false},
        {"leader: 20 behind", 1, 0, 389, 250, 0, true},
        {"leader turned: 82 ahead", 1, 1, 451, 250, 0, true},
        {"leader: depth far", 1, 0, 300, 206, 0, false},               // 226 = 206 + 20
        {"leader: depth near", 1, 0, 300, 283, 0, true},              // 273 = 283 - 20 + 10
        {"leader: too high", 1, 0, 300, 250, -200, false},
        {"companion: 62 ahead", 4, 1, 269, 250, 0, true},
        {"companion: 62 ahead, edge touches", 4, 1, 268, 250, 0, false},
        {"companion turned: 62 ahead", 4, 0, 431, 250, 0, true},
    };
    for (const Case& c : cases) {
        PutMonster(5, c.x, 250);
        ActorY[5] = c.y;
        ActorZ[5] = c.z;
        // Refills the entry a successful earlier row emptied. With chance 1000 and a draw of 0.0
        // the roll cannot fail, so reach alone decides the row.
        Carry(5, 1, 1000);
        Actors[static_cast<size_t>(c.thief)].facing = c.facing;
        base::ScriptRandom({0.0f});
        if (c.thief == 1) StealByPlayer(); else StealByCompanion();
        EXPECT_EQ(Actors[5].dropA[1] == 0, c.reached) << c.what;
    }
}

TEST_F(Stealing, TheLastMonsterInReachDecides) {
    PutMonster(5, 300, 250);
    PutMonster(6, 310, 250);
    Carry(5, 1, 1000);
    Carry(6, 1, 1);
    // One draw per monster in slot order: 0.0 wins against slot 5, 0.9 rolls far above slot 6's
    // chance of 1.
    base::ScriptRandom({0.0f, 0.9f});
    StealByPlayer();
    EXPECT_EQ(Actors[5].dropA[1], 7);   // robbed, then the second failed: nothing taken
    EXPECT_EQ(Items[7][3].owned, 0);

    // Scripted figures and dying monsters cannot be robbed.
    PutMonster(5, 300, 250);
    Actors[5].maxHp = 0;
    PutMonster(6, 310, 250);
    Actors[6].state = -1;
    Carry(5, 1, 1000);
    Carry(6, 1, 1000);
    base::ScriptRandom({});
    StealByPlayer();
    EXPECT_EQ(base::RandomDrawCount(), 0);
}

TEST_F(Stealing, RillsTechniqueGoesOnBySuccessOrFailure) {
    CurrentCharacter = 5;
    // The copy gives character 5 the same stats as the first leader; the figure itself stays in
    // actor slot 1, whose frames are checked.
    Characters[5] = Characters[1];
    PutMonster(5, 300, 250);
    Carry(5, 1, 1);
    base::ScriptRandom({0.9f});
    StealByPlayer();
    EXPECT_EQ(ActionFrames[1][1].operand4, 640);   // "rilwaz30NG1": the hurt cells of the figure sheet
    // The failed try left the entry in place, so the same monster can be robbed now: a roll of 0
    // is below the chance of 1.
    base::ScriptRandom({0.0f});
    StealByPlayer();
    EXPECT_EQ(Actors[5].dropA[1], 0);
    EXPECT_EQ(ActionFrames[1][1].operand4, 256);   // "rilwaz30OK1": the posing cells (x 512 on)
    // With nobody in reach the technique is left alone.
    ActionFrames[1][1].operand4 = 5;
    PutMonster(5, 800, 250);
    StealByPlayer();
    EXPECT_EQ(ActionFrames[1][1].operand4, 5);
}

TEST_F(Stealing, AnItemHeldToTheLimitStaysThere) {
    Items[7][3].owned = 32767;
    PutMonster(5, 300, 250);
    Carry(5, 1, 1000);
    // No draw is scripted because none is needed: entry 1's range is at most 650, below the chance
    // of 1000. The monster loses its item even though the count cannot rise.
    StealByPlayer();
    EXPECT_EQ(Items[7][3].owned, 32767);
    EXPECT_EQ(Actors[5].dropA[1], 0);
}

}  // namespace
}  // namespace combattest
