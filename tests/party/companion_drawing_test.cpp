// The companion's picture: floor reflection, shadow, wading cut and translucent copy, weapon
// overlay in front of or behind the body, hit-shake and hit-flash; and a golden picture of the
// companion beside the leader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/random.h"
#include "combat/technique_files.h"
#include "combat/technique_opcodes.h"
#include "companion_fixture.h"
#include "field/screens.h"
#include "media/field_background.h"
#include "media/textures.h"
#include "media/tint.h"
#include "party/character_setup.h"
#include "party/companion_drawing.h"
#include "party/leader_drawing.h"
#include "party/leader_action.h"
#include "party/leader_status.h"
#include "persist/config.h"

namespace {

using namespace game;

class CompanionDrawing : public partytest::CompanionFixture {
protected:
    void SetUp() override {
        CompanionFixture::SetUp();
        Ready();
    }
    // A companion of `kind` at (400, 300) on a level floor, showing one 64 x 96 cell.
    void Ready(int kind = 1) {
        PrepareCompanion();
        CompanionKind = kind;
        SetupCompanion();
        LoadFixedTextures();
        LoadCompanionPictures();
        LoadCompanionWeaponSprite();
        Actors[4].facing = 0;
        Actors[4].armor = 0;
        Actors[4].hp = 100;
        ActorX[4] = 400;
        ActorY[4] = 300;
        ActorZ[4] = 0;
        ActorJumpZ[4] = 0;
        FloorHeight[4] = 0;
        CameraX = 100;
        WorldTint2 = 0xFFFFFF;
        ActionFrameRecord& f = ActionFrames[4][1];
        f = ActionFrameRecord{};
        f.opcode = kOpHY;
        f.operand1 = 64;
        f.operand2 = 96;
        f.operand3 = 128;
        f.operand4 = 64;
        f.operand5 = -32;
        f.operand6 = -96;
        Actors[4].frame = 1;
        DrawOffsetX = 5;
        DrawOffsetY = -7;
        DrawParam = 0.25f;
        track = SecondaryStepRecord{};
        track.tag = 256;
        recorder().clear();
    }
    void Draw(int weaponInFront = 1) { DrawCompanion(4, 128, 64, weaponInFront, track); }
    std::vector<plat::RecordedDraw> Of(int slot) {
        std::vector<plat::RecordedDraw> found;
        for (const plat::RecordedDraw& d : recorder().draws()) {
            if (d.tag == slot) found.push_back(d);
        }
        return found;
    }
    std::vector<int> Slots() {
        std::vector<int> slots;
        for (const plat::RecordedDraw& d : recorder().draws()) slots.push_back(d.tag);
        return slots;
    }
    SecondaryStepRecord track;
};

TEST_F(CompanionDrawing, TheBodyStandsOnItsPointWithItsShadow) {
    Draw();
    ASSERT_EQ(Slots(), (std::vector<int>{15, 12}));
    const plat::RecordedDraw shadow = Of(15)[0];
    EXPECT_EQ(shadow.x, 400 - 100 - 64);
    EXPECT_EQ(shadow.y, 300 - 118);
    EXPECT_EQ(shadow.colour, 0x88FFFFFFu);
    const plat::RecordedDraw body = Of(12)[0];
    EXPECT_EQ(body.src.left, 128);
    EXPECT_EQ(body.src.top, 64);
    EXPECT_EQ(body.src.right, 192);
    EXPECT_EQ(body.src.bottom, 160);
    EXPECT_EQ(body.x, 400 - 32 - 100);
    EXPECT_EQ(body.y, 300 - 96);
    EXPECT_EQ(body.scaleX, 1.0f);
    EXPECT_EQ(body.colour, 0xFFFFFFFFu);
    // Facing the other way the cell is mirrored about the point.
    Ready();
    Actors[4].facing = 1;
    Draw();
    EXPECT_EQ(Of(12)[0].scaleX, -1.0f);
    EXPECT_EQ(Of(12)[0].x, 400 + 32 - 100);
    // High up the shadow shrinks; over a floor of -300 there is none.
    Ready();
    ActorZ[4] = -150;
    Draw();
    EXPECT_EQ(Of(15)[0].scaleX, 0.6f);
    EXPECT_EQ(Of(15)[0].x, 262);   // 400 - 100 - 38.4, rounded
    Ready();
    FloorHeight[4] = -300;
    Draw();
    EXPECT_TRUE(Of(15).empty());
}

TEST_F(CompanionDrawing, TheWeaponGoesBehindOrInFrontOnlyForCompanionsThatCarryOne) {
    // Kind 8 carries a weapon overlay (type 1), kind 1 does not.
    Ready(8);
    Draw(0);
    EXPECT_EQ(Slots(), (std::vector<int>{15, 13, 12}));
    const plat::RecordedDraw w = Of(13)[0];
    EXPECT_EQ(w.src.left, 256);
    EXPECT_EQ(w.src.right, 384);
    EXPECT_EQ(w.centreX, 64);
    EXPECT_EQ(w.centreY, 128);
    EXPECT_FLOAT_EQ(w.rotation, 0.25f);
    EXPECT_EQ(w.x, 400 - 32 - 100 + 5);
    EXPECT_EQ(w.y, 300 - 96 - 7);
    Ready(8);
    Actors[4].facing = 1;
    Draw(1);
    EXPECT_EQ(Slots(), (std::vector<int>{15, 12, 13}));
    EXPECT_EQ(Of(13)[0].centreX, -64);
    EXPECT_FLOAT_EQ(Of(13)[0].rotation, -0.25f);
    EXPECT_EQ(Of(13)[0].x, 400 + 32 - 100 - 5);
    // No overlay for a companion without one, in the reflection neither.
    Ready(1);
    CurrentScreen().mirrorFloor = -1;
    Draw(0);
    EXPECT_TRUE(Of(13).empty());
    CurrentScreen().mirrorFloor = 0;
}

TEST_F(CompanionDrawing, TheFloorMirrorsTheCompanionOnlyWithFullEffectsAndSight) {
    struct Case { int effectLevel, darkness; bool mirrored; } cases[] = {{0, 0, true}, {1, 0, false}, {0, 1, false}};
    for (const Case& c : cases) {
        Ready(8);
        CurrentScreen().mirrorFloor = -1;
        EffectLevel = c.effectLevel;
        StatusD[1] = c.darkness;
        ActorJumpZ[4] = -20;
        Draw(0);
        const auto bodies = Of(12);
        ASSERT_EQ(bodies.size(), c.mirrored ? 2u : 1u) << c.effectLevel << c.darkness;
        if (c.mirrored) {
            EXPECT_EQ(Slots(), (std::vector<int>{13, 12, 15, 13, 12}));
            EXPECT_EQ(bodies[0].scaleY, -1.0f);
            EXPECT_EQ(bodies[0].y, 300 + 96 + 10 - 10);   // Y - t - h / 2 - 10 - Fh
            EXPECT_EQ(bodies[0].colour, 0x66FFFFFFu);
            EXPECT_EQ(Of(13)[0].src.left, 0);   // always the weapon's first cell
            EXPECT_EQ(Of(13)[0].centreY, -128);
        }
    }
    EffectLevel = 0;
    StatusD[1] = 0;
    CurrentScreen().mirrorFloor = 0;
}

TEST_F(CompanionDrawing, WadingCutsTheBodyAtTheWaterLineAndAddsATranslucentCopy) {
    CurrentScreen().deepLine = -80;
    ActorZ[4] = 100;   // 20 below the water line
    Draw();
    ASSERT_EQ(Slots(), (std::vector<int>{15, 12, 12}));
    EXPECT_EQ(Of(15)[0].colour, 0x44FFFFFFu);
    const plat::RecordedDraw copy = Of(12)[0];
    EXPECT_EQ(copy.src.bottom, 160);
    EXPECT_EQ(copy.colour, 0x66FFFFFFu);
    EXPECT_EQ(copy.y, 100 + 300 - 96);
    EXPECT_EQ(Of(12)[1].src.bottom, 160 - 20);
    // Knocked out in the water: the plain shadow and no copy.
    Ready();
    CurrentScreen().deepLine = -80;
    ActorZ[4] = 100;
    Actors[4].hp = 0;
    Draw();
    EXPECT_EQ(Slots(), (std::vector<int>{15, 12}));
    EXPECT_EQ(Of(15)[0].colour, 0x88FFFFFFu);
    // Deeper than the body is tall: nothing shows above the line.
    Ready();
    CurrentScreen().deepLine = -80;
    ActorZ[4] = 200;
    Draw();
    EXPECT_EQ(Slots(), (std::vector<int>{15, 12}));
    EXPECT_EQ(Of(12)[0].colour, 0x66FFFFFFu);
    CurrentScreen().deepLine = -900;
}

TEST_F(CompanionDrawing, AfterAHitItFlashesYellowOnTwoFramesOfThreeAndShakes) {
    Actors[4].armor = 30;
    ShakeFrames = 20;
    std::vector<bool> yellow;
    std::vector<int> offsets;
    for (int i = 0; i < 24; ++i) {
        recorder().clear();
        Draw();
        yellow.push_back(Of(12)[0].colour == 0xFFFFFF00u);
        offsets.push_back(Of(12)[0].x - (400 - 32 - 100));
    }
    // The countdown is lowered before the test: 29 flashes, 27 does not.
    std::vector<bool> expected;
    for (int i = 0; i < 24; ++i) expected.push_back((29 - i) % 3 != 0);
    EXPECT_EQ(yellow, expected);
    for (int i = 0; i < 20; ++i) {
        EXPECT_GE(offsets[static_cast<size_t>(i)], -5) << i;
        EXPECT_LE(offsets[static_cast<size_t>(i)], 4) << i;
    }
    for (int i = 20; i < 24; ++i) EXPECT_EQ(offsets[static_cast<size_t>(i)], 0) << i;
    EXPECT_EQ(ShakeFrames, 0);
    EXPECT_EQ(Actors[4].armor, 6);
}

TEST_F(CompanionDrawing, AGhostIsTheRecordedCellWithNothingElse) {
    ActionFrameRecord& g = ActionFrames[4][7];
    g = ActionFrames[4][1];
    g.operand3 = 0;
    g.value = 3;
    Actors[4].facing = 1;
    DrawCompanionAfterimage(4, 0, 64, 0xBBFFFFFFu, 350, 290, -10, 7, 1);
    ASSERT_EQ(Slots(), (std::vector<int>{12}));
    const plat::RecordedDraw d = Of(12)[0];
    EXPECT_EQ(d.scaleX, -1.0f);
    EXPECT_EQ(d.x, 350 + 32 - 100);
    EXPECT_EQ(d.y, 290 - 96 - 10 + 3);
    EXPECT_EQ(d.colour, 0xBBFFFFFFu);
}

}  // namespace

namespace {

using namespace game;

// The leader and an armed companion facing each other on a mirroring floor, the companion with
// its weapon in front, its reflection, shadow and one ghost of its trail behind it.
TEST_F(CompanionDrawing, GoldenTheCompanionBesideTheLeader) {
    Ready(8);
    CurrentCharacter = 1;
    SetupActiveCharacter();
    LoadLeaderPictures();
    LoadLeaderWeaponSprite();
    CurrentScreen().mirrorFloor = -1;
    CameraX = 0;
    ActionFrameRecord& lf = ActionFrames[1][1];
    lf = ActionFrameRecord{};
    lf.opcode = kOpHY;
    lf.operand1 = 80;
    lf.operand2 = 128;
    lf.operand5 = -40;
    lf.operand6 = -128;
    PlayerPose = 1;
    ActionFrameRecord& cf = ActionFrames[4][1];
    cf.operand1 = 64;
    cf.operand2 = 64;
    cf.operand3 = 0;
    cf.operand4 = 0;
    cf.operand5 = -32;
    cf.operand6 = -64;
    track.tag = 0;
    RunFrames(1, [&]() {
        Actors[1].facing = 0;
        ActorX[1] = 240;
        ActorY[1] = 300;
        DrawOffsetX = 9;
        DrawOffsetY = -53;
        DrawParam = 2.29f;
        WeaponInFront = 1;
        DrawLeader(0, 0);
        Actors[4].facing = 1;
        ActorX[4] = 400;
        ActorY[4] = 310;
        DrawCompanionAfterimage(4, 0, 0, 0xBBFFFFFFu, 440, 310, 0, 1, 1);
        // The weapon cell's middle at the companion's hand.
        DrawOffsetX = -32;
        DrawOffsetY = 20;
        DrawParam = 0.0f;
        DrawCompanion(4, 0, 0, 1, track);
    });
    EXPECT_TRUE(MatchesGolden("companion_beside_leader"));
    CurrentScreen().mirrorFloor = 0;
}

}  // namespace
