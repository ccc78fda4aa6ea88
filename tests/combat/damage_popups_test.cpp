// The damage numbers over monsters and the leader: taking a slot, motion, fading and drawing.
#include <gtest/gtest.h>

#include <vector>

#include "combat/damage.h"
#include "combat/damage_popups.h"
#include "combat/hit_fixture.h"
#include "media/field_background.h"
#include "media/picture_loader.h"
#include "party/character_setup.h"

using namespace game;

namespace combattest {
namespace {

// Exercises the pool of damage numbers through its spawn, draw and reset calls, reading both the
// pool's arrays and the recorded draws. A spawn call fills a slot from the owner's position. Each
// DrawDamagePopups call then draws the active numbers digit by digit and ages them by one, so
// drawing is also what moves, fades and finally frees them. Slots count from 1 to 10, and owner 0
// is the leader. Positions are stored in field coordinates, and the camera is taken off only when
// drawing.
class DamagePopups : public HitTest {
protected:
    void SetUp() override {
        HitTest::SetUp();
        ASSERT_TRUE(LoadScrambledTexture(kDigitTextureSlot, "data\\qlcg\\ic2\\moziicon.qas"));
        CameraX = 100;
    }
    // The digit draws of one DrawDamagePopups call.
    std::vector<plat::RecordedDraw> DrawOnce() {
        // Clearing first leaves only this frame's draws to collect. The call is not a pure query:
        // it ages every active number by one.
        recorder().clear();
        std::vector<plat::RecordedDraw> digits;
        RunFrames(1, [] { DrawDamagePopups(); });
        for (const plat::RecordedDraw& d : recorder().draws()) {
            if (d.tag == kDigitTextureSlot) digits.push_back(d);
        }
        return digits;
    }
};

TEST_F(DamagePopups, AComboNumberRisesFallsFadesAndIsFreedAtAge91) {
    PutMonster(5, 401, 250);
    ComboDamage[5] = 21;
    SpawnComboNumber(5);
    // The number starts 50 above the monster's ground line: 250 - 50 = 200.
    EXPECT_EQ(DamageNumberY[1], 200);

    std::vector<plat::RecordedDraw> first = DrawOnce();
    ASSERT_EQ(first.size(), 2u);
    // '2' at CInt(401 - 100 - 0.5) = CInt(300.5) = 300 and '1' ten pixels on, 14 up in the first frame.
    EXPECT_EQ(first[0].x, 300);
    EXPECT_EQ(first[1].x, 310);
    EXPECT_EQ(first[0].y, 186);
    // Each digit is a cell 10 wide and 16 high, found by its value: '2' starts at 2 * 10 = 20, '1'
    // at 10.
    EXPECT_EQ(first[0].src.left, 20);
    EXPECT_EQ(first[0].src.right, 30);
    EXPECT_EQ(first[0].src.top, 0);
    EXPECT_EQ(first[0].src.bottom, 16);
    EXPECT_EQ(first[1].src.left, 10);
    EXPECT_EQ(first[0].colour, 0xBBFFFFFFu);
    EXPECT_EQ(first[0].scaleX, 1.0f);

    int highest = 1000;
    // The draw above already brought the number to age 1, so the loop's first draw is age 2.
    int age = 1;
    std::vector<uint32_t> alphas;
    while (DamageNumberActive[1] != 0) {
        std::vector<plat::RecordedDraw> d = DrawOnce();
        ++age;
        ASSERT_EQ(d.size(), 2u) << age;
        // Smaller y is higher on the screen, so the peak is the minimum.
        highest = std::min(highest, static_cast<int>(d[0].y));
        alphas.push_back(d[0].colour >> 24);
        ASSERT_LT(age, 200);
    }
    EXPECT_EQ(age, 91);               // still drawn at age 91, then freed
    EXPECT_EQ(highest, 95);           // 105 above its start
    // The first entry belongs to age 2, so age n sits at index n - 2: age 29 at 27.
    EXPECT_EQ(alphas[28 - 1], 0xBBu);  // age 29
    EXPECT_EQ(alphas[29 - 1], 0xFFu);  // age 30
    EXPECT_EQ(alphas[59 - 1], 0x88u);  // age 60
    EXPECT_EQ(alphas[89 - 1], 0u);     // age 90: invisible
    EXPECT_TRUE(DrawOnce().empty());
}

TEST_F(DamagePopups, SizeAndColourByValueAndOwner) {
    struct Case { int owner; int value; float scale; uint32_t colour; std::vector<int> xs; } cases[] = {
        {5, 99, 1.0f, 0xBBFFFFFF, {300, 310}},
        {5, 100, 1.4f, 0xBBFFFF00, {300, 314, 328}},   // CInt(301 + 14 d - 0.7)
        {5, 200, 2.0f, 0xBBFF6666, {300, 320, 340}},   // 20 pixels apart at scale 2
        {0, 150, 1.4f, 0xBBFFFF33, {249, 263, 277}},   // the leader's number, over X 350
        {5, 0, 1.0f, 0xBBFFFFFF, {300}},
        {5, -5, 1.0f, 0x00FFFFFF, {300}},              // a negative value gets no alpha
    };
    PutMonster(5, 401, 250);
    for (const Case& c : cases) {
        // Without this the leader's case would also draw the monster's number left by the case
        // before, giving six digits instead of three.
        ClearDamagePopups();
        if (c.owner == 0) {
            SpawnPlayerDamageNumber(c.value);
        } else {
            ComboDamage[5] = c.value;
            SpawnComboNumber(5);
        }
        std::vector<plat::RecordedDraw> d = DrawOnce();
        ASSERT_EQ(d.size(), c.xs.size()) << c.value;
        for (size_t i = 0; i < d.size(); ++i) {
            EXPECT_EQ(d[i].x, c.xs[i]) << c.value << " digit " << i;
            EXPECT_EQ(d[i].scaleX, c.scale) << c.value;
            EXPECT_EQ(d[i].scaleY, c.scale) << c.value;
            EXPECT_EQ(d[i].colour, c.colour) << c.value;
        }
    }
}

TEST_F(DamagePopups, EachOwnerShowsOneNumberWhileSlotsAreFree) {
    PutMonster(5, 401, 250);
    PutMonster(6, 600, 250);
    ComboDamage[5] = 10;
    SpawnComboNumber(5);       // slot 1
    SpawnPlayerDamageNumber(7);   // slot 2
    ComboDamage[6] = 3;
    SpawnComboNumber(6);       // slot 3
    // One draw takes the three numbers to age 1, so a restarted number can be told from one left
    // alone.
    DrawDamagePopups();
    ComboDamage[5] = 25;
    SpawnComboNumber(5);       // replaces slot 1, restarted at age 0
    EXPECT_EQ(DamageNumberValue[1], 25);
    EXPECT_EQ(DamageNumberAge[1], 0);
    EXPECT_EQ(DamageNumberAge[2], 1);
    SpawnPlayerDamageNumber(9);   // slot 1 is busy; slot 2, the leader's, is emptied and taken
    EXPECT_EQ(DamageNumberValue[2], 9);
    EXPECT_EQ(DamageNumberOwner[2], 0);
    // Both replacements reused their owner's slot, so a fourth was never taken.
    EXPECT_EQ(DamageNumberActive[4], 0);
    EXPECT_EQ(base::RandomDrawCount(), 0);

    // A full pool: a random slot of the ten is overwritten.
    for (int k = 1; k <= 10; ++k) {
        DamageNumberActive[static_cast<size_t>(k)] = 1;
        DamageNumberOwner[static_cast<size_t>(k)] = 7;
    }
    // 0.65 of ten slots is 6.5, cut to 6; counting from 1 gives slot 7.
    base::ScriptRandom({0.65f});
    ComboDamage[5] = 44;
    SpawnComboNumber(5);
    EXPECT_EQ(DamageNumberValue[7], 44);
    EXPECT_EQ(DamageNumberOwner[7], 5);
    EXPECT_EQ(base::RandomDrawCount(), 1);
}

TEST_F(DamagePopups, ValuesBeyondSixteenBitsAreKeptAtTheirEnd) {
    PutMonster(5, 401, 250);
    ComboDamage[5] = 100000;
    SpawnComboNumber(5);
    EXPECT_EQ(DamageNumberValue[1], 32767);
    SpawnPlayerDamageNumber(-70000);
    EXPECT_EQ(DamageNumberValue[2], -32768);
    std::vector<plat::RecordedDraw> d = DrawOnce();
    // No sign is drawn, and the negative number still issues its five digit draws though its alpha
    // is 0. The size of -32768 is one more than sixteen signed bits hold, yet it shows in full.
    EXPECT_EQ(d.size(), 10u);   // "32767" and "32768"
}

TEST_F(DamagePopups, ANumberShowsAtTheOwnersGroundDepthNotItsHeight) {
    PutMonster(5, 401, 250);
    // Neither height enters the result: y stays 250 - 50 = 200, as for a monster on the ground.
    ActorZ[5] = -200;
    ActorJumpZ[5] = -30;
    SpawnComboNumber(5);
    EXPECT_EQ(DamageNumberX[1], 401);
    EXPECT_EQ(DamageNumberY[1], 200);
}

TEST_F(DamagePopups, TheBattleResetEmptiesThePool) {
    PutMonster(5, 401, 250);
    SpawnComboNumber(5);
    SpawnPlayerDamageNumber(3);
    ResetBattleState();
    // All ten flags are checked, not just the two slots used, since an active flag is what keeps a
    // number drawn.
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(DamageNumberActive[static_cast<size_t>(k)], 0);
    EXPECT_TRUE(DrawOnce().empty());
}

}  // namespace
}  // namespace combattest
