// Drawing a monster: the fade in and out, the cut at the water line with its faint copy, the
// shadow rules, darkness, the blink of enraged monsters and the flash while it cannot be hit.
#include <gtest/gtest.h>

#include <vector>

#include "field/screens.h"
#include "monster_fixture.h"
#include "monsters/monster_drawing.h"
#include "monsters/spawning.h"
#include "persist/config.h"
#include "shell/actor_pass.h"

namespace {

using namespace game;
using montest::MonsterTest;

// Draws the monster in slot 5 and judges the result by the draws the recorder kept: their number,
// order, colour, source cell and scale. The tests set the global state that DrawMonster reads,
// such as fade, status, water line or tint, then draw and inspect the list. The recorder keeps
// adding until it is cleared, so a count is only meaningful from the last clear.
class MonsterDrawingTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        // This must follow the base set-up, which places the monster on step 1. The step written
        // here gives it a 64 x 64 cell to show; without one there would be no sprite to record.
        Hy(5, 1, 100);
    }
    // The body's colour of one draw (the last sheet draw of the normal pass).
    uint32_t DrawOnce() {
        recorder().clear();
        DrawMonster(5, 0, 0, 1);
        const auto draws = SheetDraws();
        // A result of 0 means that nothing was drawn from the sheet. The list is left in the
        // recorder, so a caller can still count the draws afterwards.
        return draws.empty() ? 0 : draws.back().colour;
    }
};

TEST_F(MonsterDrawingTest, ANewMonsterFadesInOverThirtyDraws) {
    MonsterFadeMode[5] = 1;
    MonsterFadeStep[5] = 0;
    std::vector<uint32_t> colours;
    for (int draw = 1; draw <= 32; ++draw) colours.push_back(DrawOnce());
    // Each band adds 34 to the alpha, from 0x21 (33) up to 0xCB (203).
    const uint32_t expected[] = {0x21FFFFFF, 0x43FFFFFF, 0x65FFFFFF, 0x87FFFFFF, 0xA9FFFFFF, 0xCBFFFFFF};
    for (int draw = 1; draw <= 4; ++draw) EXPECT_EQ(colours[draw - 1], expected[0]) << draw;
    for (int draw = 5; draw <= 30; ++draw) {
        const int band = draw / 5;   // 5..9 -> 1, ..., 25..30 -> 5
        // Draw 30 would give band 6, so it is held at 5; the monster turns opaque on draw 31,
        // which is colours[30].
        EXPECT_EQ(colours[draw - 1], expected[band > 5 ? 5 : band]) << draw;
    }
    EXPECT_EQ(colours[30], 0xFFFFFFFFu);
    EXPECT_EQ(colours[31], 0xFFFFFFFFu);
    EXPECT_EQ(MonsterFadeMode[5], 0);
}

TEST_F(MonsterDrawingTest, AVanishingMonsterFadesOutToTheFaintestAlphaAndStays) {
    MonsterFadeMode[5] = 2;
    // The counter drops before the colour is chosen: 6 becomes 5, still in the second band, and
    // the next draw's 4 falls into the faintest.
    MonsterFadeStep[5] = 6;
    EXPECT_EQ(DrawOnce(), 0x43FFFFFFu);   // 5
    EXPECT_EQ(DrawOnce(), 0x21FFFFFFu);   // 4
    // Four of these draws bring the counter from 4 to 0; the other six check that it stops there
    // and does not go negative.
    for (int i = 0; i < 10; ++i) DrawOnce();
    EXPECT_EQ(MonsterFadeStep[5], 0);
    EXPECT_EQ(DrawOnce(), 0x21FFFFFFu);
}

TEST_F(MonsterDrawingTest, AMonsterWithoutASheetIsNotDrawnAndDoesNotFade) {
    Mon(5).subCode = "non";
    MonsterFadeMode[5] = 1;
    recorder().clear();
    DrawMonster(5, 0, 0, 1);
    EXPECT_TRUE(recorder().draws().empty());
    // The counter has not moved, so a fade only advances on draws that really show the monster.
    EXPECT_EQ(MonsterFadeStep[5], 0);
}

TEST_F(MonsterDrawingTest, InDeepWaterTheBodyIsCutOverAFaintCopyWithAPaleShadow) {
    CurrentScreen().deepLine = 20;
    recorder().clear();
    DrawMonster(5, 0, 0, 1);
    std::vector<plat::RecordedDraw> shadows;
    for (const auto& d : recorder().draws()) {
        // The tag is the texture slot, and 15 is where the fixture stores the shadow picture.
        if (d.tag == 15) shadows.push_back(d);
    }
    const auto body = SheetDraws();
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(body[0].src.bottom, 64);          // the faint copy: whole cell
    EXPECT_EQ(body[0].colour, 0x66FFFFFFu);
    EXPECT_EQ(body[1].src.bottom, 44);          // the body: cut 20 pixels at the bottom
    ASSERT_EQ(shadows.size(), 1u);
    EXPECT_EQ(shadows[0].colour, 0x66FFFFFFu);
    EXPECT_FLOAT_EQ(shadows[0].scaleX, 1.0f);   // near the ground in water: always the large form
}

TEST_F(MonsterDrawingTest, ShadowSizeAndTheLeaderStandingOnTop) {
    // The large shadow needs a hit width above 60. Height is negative z, so at -101 even a monster
    // 80 wide gets the small one. In the last row the leader stands 20 pixels away at the same
    // depth, and no shadow is drawn.
    struct Case { int hitWidth; float z; float leaderX; bool shadow; float scale; } cases[] = {
        {61, 0, 0, true, 1.0f}, {60, 0, 0, true, 0.6f}, {80, -101, 0, true, 0.6f}, {80, 0, 420, false, 0}};
    for (const Case& c : cases) {
        Mon(5).hitWidth = c.hitWidth;
        ActorZ[5] = c.z;
        ActorX[1] = c.leaderX;
        ActorY[1] = 300;
        recorder().clear();
        DrawMonster(5, 0, 0, 1);
        std::vector<plat::RecordedDraw> shadows;
        for (const auto& d : recorder().draws()) {
            if (d.tag == 15) shadows.push_back(d);
        }
        ASSERT_EQ(shadows.size(), c.shadow ? 1u : 0u) << c.hitWidth;
        if (c.shadow) {
            EXPECT_FLOAT_EQ(shadows[0].scaleX, c.scale);
            EXPECT_EQ(shadows[0].colour, 0xBBFFFFFFu);
        }
    }
}

TEST_F(MonsterDrawingTest, DarknessDrawsMonstersBlackWithoutReflections) {
    CurrentScreen().mirrorFloor = -1;
    EffectLevel = 0;
    EXPECT_EQ(SheetDraws().size(), 0u);
    recorder().clear();
    DrawMonster(5, 0, 0, 1);
    EXPECT_EQ(SheetDraws().size(), 2u);   // mirror image and body
    // Slot 1 is the leader: it is the leader's darkness, not the monster's, that turns the body
    // black and drops the mirror image.
    StatusD[1] = 1;
    const uint32_t colour = DrawOnce();
    EXPECT_EQ(colour, 0xFF000000u);
    EXPECT_EQ(SheetDraws().size(), 1u);
    DrawMonsterSecondary(5, 0, 0, 0xBB000000u, 400, 300, 0, 1, 1);
    // The recorder was not cleared, so the count staying at 1 proves that the secondary draw added
    // nothing.
    EXPECT_EQ(SheetDraws().size(), 1u);
}

TEST_F(MonsterDrawingTest, EnragedMonstersBlinkYellowOnPhaseOneButNotWhileFadingIn) {
    Mon(5).armor = 120;
    UpdatePassCycle = 1;
    EXPECT_EQ(DrawOnce(), 0xFEFFFF00u);
    UpdatePassCycle = 2;
    EXPECT_EQ(DrawOnce(), 0xFFFFFFFFu);
    UpdatePassCycle = 1;
    MonsterFadeMode[5] = 1;
    MonsterFadeStep[5] = 10;
    // The fade wins over the blink: 11 / 5 is band 2, and 33 + 2 x 34 = 101, which is 0x65.
    EXPECT_EQ(DrawOnce(), 0x65FFFFFFu);   // counter 11
}

TEST_F(MonsterDrawingTest, InvulnerableWithoutStunIsDrawnAgainAdditivelyInWhite) {
    Invulnerable[5] = 3;
    recorder().clear();
    DrawMonster(5, 0, 0, 1);
    auto draws = SheetDraws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[1].colour, 0xFFFFFFFFu);
    EXPECT_EQ(draws[1].blend, plat::Blend::Additive);
    EXPECT_EQ(draws[0].blend, plat::Blend::Normal);
    // With hit stun running, the additive second draw is left out even though the monster is still
    // invulnerable.
    HitStun[5] = 4;
    recorder().clear();
    DrawMonster(5, 0, 0, 1);
    EXPECT_EQ(SheetDraws().size(), 1u);
}

TEST_F(MonsterDrawingTest, TintsPoisonAndTheUntintedFew) {
    WorldTint2 = 0x808080;
    struct Case { const char* name; const char* code; int32_t tint; int poison; uint32_t colour; } cases[] = {
        {"x", "ztst", 0xFFFFFF, 0, 0xFF808080}, {"x", "ztst", 0x4080C0, 0, 0xFF4080C0},
        {"エルシア", "ztst", 0x4080C0, 0, 0xFFFFFFFF}, {"x", "zwil", 0xFFFFFF, 0, 0xFFFFFFFF},
        {"x", "ztst", 0x4080C0, 1, 0xFFCC00CC}};
    // A white tint takes the world's grey, and any other tint replaces it without being
    // multiplied. The special name and the code zwil stay white, and poison overrides the
    // monster's own tint.
    for (const Case& c : cases) {
        Mon(5).name = c.name;
        Mon(5).code = c.code;
        Mon(5).tint = c.tint;
        PoisonFlag[5] = c.poison;
        EXPECT_EQ(DrawOnce(), c.colour) << c.name << " " << c.code;
    }
}

TEST_F(MonsterDrawingTest, FacingLeftMirrorsTheBodyAboutItsOffset) {
    Mon(5).kindFactor = 2.0f;
    recorder().clear();
    DrawMonster(5, 0, 0, 1);
    auto right = SheetDraws().back();
    EXPECT_FLOAT_EQ(right.scaleX, 2.0f);
    // The cell's offset of -32, -64 grows with the scale of 2 to -64, -128. Facing left flips the
    // sign of the horizontal part only, so x goes from 336 to 464.
    EXPECT_FLOAT_EQ(right.x, 400 - 64);
    EXPECT_FLOAT_EQ(right.y, 300 - 128);
    Mon(5).facing = 1;
    recorder().clear();
    DrawMonster(5, 0, 0, 1);
    auto left = SheetDraws().back();
    EXPECT_FLOAT_EQ(left.scaleX, -2.0f);
    EXPECT_FLOAT_EQ(left.x, 400 + 64);
}

}  // namespace
