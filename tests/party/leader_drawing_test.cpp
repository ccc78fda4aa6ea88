// The leader's picture: position clamp, hidden in deep surface, water cut and shadow, tints by
// status and super armour, weapon light and colour, glow, mirroring for the right-facing sheet,
// afterimage ghosts, and golden pictures of each character standing, attacking and guarding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/technique_files.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "media/textures.h"
#include "media/tint.h"
#include "party/common_actions.h"
#include "party/leader_action.h"
#include "party/leader_drawing.h"
#include "party/leader_pose_tables.h"
#include "party/leader_status.h"
#include "party/playable_characters.h"
#include "party_fixture.h"
#include "shell/main_loop.h"

namespace {

using namespace game;

// Each test poses the leader through globals, calls DrawLeader or DrawLeaderAfterimage and
// examines the recorded draws. Draws are told apart by tag: 10 is the body, 11 the weapon and 15
// the shadow. The leader's foot point is (500, 300) unless a test moves it, which is where the
// expected coordinates come from.
class LeaderDrawingTest : public partytest::PartyTest {
protected:
    void SetUp() override {
        PartyTest::SetUp();
        InitCharacters();
        LoadFixedTextures();
        SetupActiveCharacter();
        LoadLeaderPictures();
        LoadLeaderWeaponSprite();
        WorldTint2 = 0xFFFFFF;
        // The pose comes before the call below, because Pose writes into the frame record that
        // PlayerPose selects.
        PlayerPose = 1;
        Pose(80, 128, -40, -128);
        // Forgets whatever set-up drew, so that the counts in the tests cover their own draws
        // only.
        recorder().clear();
    }
    // Size and anchor of the leader's current frame record.
    static void Pose(int width, int height, int anchorX, int anchorY) {
        // Only the record of the current pose changes; the sizes of other poses stay, which the
        // ghost test relies on.
        ActionFrameRecord& f = ActionFrames[1][static_cast<size_t>(PlayerPose)];
        f.operand1 = width;
        f.operand2 = height;
        f.operand5 = anchorX;
        f.operand6 = anchorY;
    }
    // Returns copies in drawing order, so index 0 is the one drawn first and the result outlives a
    // later clear of the recorder.
    std::vector<plat::RecordedDraw> DrawsOf(int slot) {
        std::vector<plat::RecordedDraw> found;
        for (const auto& d : recorder().draws()) {
            if (d.tag == slot) found.push_back(d);
        }
        return found;
    }
};

TEST_F(LeaderDrawingTest, StandingLeaderDrawsShadowWeaponAndBody) {
    WeaponInFront = 1;
    DrawOffsetX = 9;
    DrawOffsetY = -53;
    DrawParam = 2.29f;
    DrawLeader(0, 0);
    const auto shadow = DrawsOf(15);
    ASSERT_EQ(shadow.size(), 1u);
    EXPECT_EQ(shadow[0].x, 460.0f);
    EXPECT_EQ(shadow[0].y, 223.0f);
    EXPECT_EQ(shadow[0].colour, 0xAAFFFFFFu);
    const auto body = DrawsOf(10);
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0].src.right, 80);
    EXPECT_EQ(body[0].src.bottom, 128);
    // The foot point plus the anchor: 500 - 40 = 460 and 300 - 128 = 172. The weapon adds its own
    // offset to that corner: 460 + 9 = 469 and 172 - 53 = 119.
    EXPECT_EQ(body[0].x, 460.0f);
    EXPECT_EQ(body[0].y, 172.0f);
    EXPECT_EQ(body[0].scaleX, 1.0f);
    const auto weapon = DrawsOf(11);
    ASSERT_EQ(weapon.size(), 1u);
    EXPECT_EQ(weapon[0].x, 469.0f);
    EXPECT_EQ(weapon[0].y, 119.0f);
    EXPECT_FLOAT_EQ(weapon[0].rotation, 2.29f);
    // The weapon after the body when in front.
    const auto& all = recorder().draws();
    EXPECT_EQ(all.back().tag, 11);
}

TEST_F(LeaderDrawingTest, PositionIsClampedForGood) {
    ActorX[1] = 5;
    ActorY[1] = 495;
    DrawLeader(0, 0);
    // The clamp is written back to the actor, not just applied to the picture: 5 becomes 10 and
    // 495 becomes 490.
    EXPECT_EQ(ActorX[1], 10.0f);
    EXPECT_EQ(ActorY[1], 490.0f);
}

TEST_F(LeaderDrawingTest, DeepSurfaceHidesTheLeaderAndPausesItsCountdowns) {
    CurrentScreen().sceneryKind = 25;
    ActorZ[1] = 131;
    InvulnerableB[1] = 5;
    LeaderShakeFrames = 3;
    DrawLeader(0, 0);
    EXPECT_TRUE(recorder().draws().empty());
    // A hidden leader skips the countdowns along with the drawing, so both still hold their
    // starting values.
    EXPECT_EQ(InvulnerableB[1], 5);
    EXPECT_EQ(LeaderShakeFrames, 3);
}

TEST_F(LeaderDrawingTest, WaterCutsTheBodyAndFaintsTheShadow) {
    // The visible height is the frame height less the depth, at most 128: 100 - 20 = 80, while 200
    // - 10 = 190 is cut to 128.
    struct Case { int height, deep, visible; } cases[] = {{100, 20, 80}, {200, 10, 128}};
    for (const Case& c : cases) {
        recorder().clear();
        Pose(80, c.height, -40, -128);
        CurrentScreen().deepLine = -100;
        ActorZ[1] = static_cast<float>(c.deep + 100);   // h + deepLine = deep
        // A shake is running on purpose: without it the check that the water shadow stays at 460
        // would prove nothing.
        LeaderShakeFrames = 2;
        ShakeOffset = 3;
        DrawLeader(0, 0);
        const auto body = DrawsOf(10);
        ASSERT_EQ(body.size(), 2u);   // the faint whole body, then the cut body
        EXPECT_EQ(body[0].src.bottom, c.height);
        EXPECT_EQ(body[0].colour >> 24, 0x55u);
        EXPECT_EQ(body[1].src.bottom, c.visible) << c.height;
        const auto shadow = DrawsOf(15);
        ASSERT_EQ(shadow.size(), 1u);
        EXPECT_EQ(shadow[0].colour, 0x55FFFFFFu);
        EXPECT_EQ(shadow[0].x, 460.0f);   // no jitter on the water shadow
    }
}

TEST_F(LeaderDrawingTest, TintFollowsPoisonAwakeningAndFlashingArmour) {
    // The tints replace each other rather than mix: awakening wins over poison, and armour wins
    // over both. Armour 4 and 5 show yellow, armour 3 leaves the plain tint.
    struct Case { int poison, awake, armor; uint32_t tint; } cases[] = {
        {0, 0, 0, 0xFFFFFF}, {1, 0, 0, 0xCC00CC}, {1, 1, 0, 0xFF3333}, {1, 1, 5, 0xFFFF00},
        {0, 0, 4, 0xFFFF00}, {0, 0, 3, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        recorder().clear();
        PoisonFlag[1] = c.poison;
        AwakeActive = c.awake;
        Actors[1].armor = c.armor;
        DrawLeader(0, 0);
        const auto body = DrawsOf(10);
        ASSERT_EQ(body.size(), 1u);
        EXPECT_EQ(body[0].colour, 0xFF000000u + c.tint) << c.poison << c.awake << c.armor;
    }
}

TEST_F(LeaderDrawingTest, WeaponLightAndElementFiveDrawTheWeaponUntinted) {
    // A dark world tint, so that an untinted white weapon can be told from a tinted one.
    WorldTint2 = 0x404040;
    Items[1][1].element = 5;
    DrawLeader(0, 0);
    EXPECT_EQ(DrawsOf(11).at(0).colour, 0xFFFFFFFFu);
    recorder().clear();
    // A running event takes the exemption away: the same element 5 weapon is drawn in the world
    // tint again.
    EventRunning = 1;
    DrawLeader(0, 0);
    EXPECT_EQ(DrawsOf(11).at(0).colour, 0xFF404040u);
    EventRunning = 0;
    // The element is removed so that the light timer alone accounts for the white weapon.
    Items[1][1].element = 0;
    WeaponLightTimer[1] = 3;
    recorder().clear();
    DrawLeader(0, 0);
    const auto weapon = DrawsOf(11);
    ASSERT_EQ(weapon.size(), 2u);   // the weapon and its additive copy
    EXPECT_EQ(weapon[0].colour, 0xFFFFFFFFu);
    EXPECT_EQ(weapon[1].blend, plat::Blend::Additive);
    EXPECT_EQ(WeaponLightTimer[1], 2);
    // The additive copy must not leave its blend mode behind for the draws that follow.
    EXPECT_EQ(DestBlend, plat::Blend::Normal);
}

TEST_F(LeaderDrawingTest, GlowLastsOneFrameLessThanItsCount) {
    InvulnerableB[1] = 1;
    DrawLeader(0, 0);
    EXPECT_EQ(DrawsOf(10).size(), 1u);   // counted to 0 first: no glow
    // The count drops before it is tested: 30 gives glowing frames at 29 down to 1, which is 29,
    // and none at 0. Forty frames are enough to see it end.
    InvulnerableB[1] = 30;
    int glowing = 0;
    for (int frame = 0; frame < 40; ++frame) {
        recorder().clear();
        DrawLeader(0, 0);
        // The glow shows up as a second draw of the body.
        if (DrawsOf(10).size() == 2) ++glowing;
    }
    EXPECT_EQ(glowing, 29);
}

TEST_F(LeaderDrawingTest, ShakeJittersTheBodyForItsFrames) {
    LeaderShakeFrames = 5;
    std::vector<float> xs;
    for (int frame = 0; frame < 6; ++frame) {
        recorder().clear();
        DrawLeader(0, 0);
        // 460 is the unshaken x, so this keeps only the jitter. A shaken frame may happen to land
        // on 0, hence the range check; only the sixth frame, after the count has run out, must be
        // exactly still.
        xs.push_back(DrawsOf(10).at(0).x - 460.0f);
        EXPECT_GE(xs.back(), -5.0f);
        EXPECT_LE(xs.back(), 4.0f);
    }
    EXPECT_EQ(LeaderShakeFrames, 0);
    EXPECT_EQ(xs.back(), 0.0f);
}

TEST_F(LeaderDrawingTest, RightFacingSheetMirrorsTheOtherWay) {
    struct Case { const char* code; int facing; float scale; } cases[] = {
        {"tia", 0, 1.0f}, {"tia", 1, -1.0f}, {"oli", 1, 1.0f}, {"oli", 0, -1.0f},
    };
    DrawParam = 0.5f;
    for (const Case& c : cases) {
        recorder().clear();
        Actors[1].code = c.code;
        Actors[1].facing = c.facing;
        DrawLeader(0, 0);
        EXPECT_EQ(DrawsOf(10).at(0).scaleX, c.scale) << c.code << c.facing;
        // Mirroring turns the anchor to the other side of the foot point: 500 + 40 = 540 instead
        // of 500 - 40 = 460. The weapon's angle changes sign with it, 0.5 to -0.5.
        EXPECT_EQ(DrawsOf(10).at(0).x, c.scale > 0 ? 460.0f : 540.0f) << c.code << c.facing;
        EXPECT_FLOAT_EQ(DrawsOf(11).at(0).rotation, c.scale * 0.5f) << c.code << c.facing;
    }
}

TEST_F(LeaderDrawingTest, FloorReflectionOnAMirrorFloor) {
    CurrentScreen().mirrorFloor = -1;
    DrawLeader(0, 0);
    const auto body = DrawsOf(10);
    ASSERT_EQ(body.size(), 2u);
    // The flipped picture is drawn first, so the leader itself covers it where the two overlap.
    EXPECT_EQ(body[0].scaleY, -1.0f);
    EXPECT_EQ(body[0].colour, 0x66FFFFFFu);
    EXPECT_EQ(body[0].y, 300.0f + 128 - 10);
    StatusD[1] = 1;   // darkness: no reflection
    recorder().clear();
    DrawLeader(0, 0);
    EXPECT_EQ(DrawsOf(10).size(), 1u);
}

TEST_F(LeaderDrawingTest, GhostTakesItsOwnFrameAndABlueTint) {
    PlayerPose = 2;
    Pose(100, 120, -50, -128);
    DrawOffsetX = 4;
    // The current pose is 2, 100 wide, but the ghost takes width and anchor from frame 1: the
    // source ends at 100 + 80 = 180 and x is 400 - 40 = 360, where pose 2 would give 350. Only the
    // height, 120, is the current frame's.
    DrawLeaderAfterimage(100, 256, 0xBB000000u, 400, 300, -20, 1);   // the ghost of frame 1 (80 wide)
    const auto body = DrawsOf(10);
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0].src.left, 100);
    EXPECT_EQ(body[0].src.right, 180);
    EXPECT_EQ(body[0].src.bottom, 256 + 120);   // the leader's current frame height
    // The alpha comes from the colour passed in, the blue from the ghost's own tint.
    EXPECT_EQ(body[0].colour, 0xBB4444AAu);
    EXPECT_EQ(body[0].x, 360.0f);
    EXPECT_EQ(body[0].y, 300.0f - 20 - 128);
    EXPECT_EQ(DrawsOf(11).at(0).x, 364.0f);
}

// Each character standing, attacking and guarding, from its own figure sheet.
TEST_F(LeaderDrawingTest, EachCharacterStandingAttackingAndGuarding) {
    struct Pose3 { int cx, cy, w, anchor, wx, wy; float angle; int front; };
    const Pose3 poses[] = {
        {0, 0, 80, -40, 9, -53, 2.29f, 1},         // standing, first idle frame (at the character's idle width)
        {64, 256, 64, -32, -54, -76, 1.57f, 1},    // attacking: the strike of a combo, the blade ahead
        {832, 384, 64, -32, -43, -46, 6.14f, 0},   // guarding
    };
    // Character numbers start at 1, so the first name is a filler. The name completes that of the
    // golden picture, "leader_tial" for character 1.
    const char* names[] = {"", "tial", "mori", "crow", "live", "rill", "rest", "oliv", "last"};
    for (int id = 1; id <= 8; ++id) {
        CurrentCharacter = id;
        // The pictures and the weapon sprite are loaded again after the switch, in the order of
        // SetUp; they would otherwise be those of the character before.
        SetupActiveCharacter();
        LoadLeaderPictures();
        LoadLeaderWeaponSprite();
        // Each character stands and guards in the cells of its own pose table.
        Pose3 own[3] = {poses[0], poses[1], poses[2]};
        const LeaderPoseTable& table = LeaderPoseTableOf(id);
        const unsigned behind = PoseRowOf(id).weaponBehind;
        // A set idle bit in the weaponBehind mask means the weapon goes behind the body, so front
        // becomes 0.
        own[0] = {table.idle[0].x, table.idle[0].y, table.idle[0].w, table.idle[0].anchorX, table.idle[0].weaponX,
                  table.idle[0].weaponY, table.idle[0].angle, (behind & kPoseIdle) != 0 ? 0 : 1};
        // Character 1 keeps the guarding cell written out above; the others take theirs from their
        // table. The strike's cell is shared by all eight.
        if (id != 1) {
            own[2] = {table.guard[2].x, table.guard[2].y, table.guard[2].w, table.guard[2].anchorX, table.guard[2].weaponX,
                      table.guard[2].weaponY, table.guard[2].angle, (behind & kPoseGuard) != 0 ? 0 : 1};
        }
        RunFrames(1, [&]() {
            for (int k = 0; k < 3; ++k) {
                const Pose3& p = own[k];
                // Poses 1 to 3 give each of the three figures its own frame record. They stand
                // side by side in one frame, at x 160, 320 and 480.
                PlayerPose = k + 1;
                Pose(p.w, 128, p.anchor, -128);
                // The one sheet that faces right holds the strike's blade mirrored.
                const bool right = id == 7 && k == 1;
                // Reflects the weapon's offset across the 64 wide strike cell: -54 becomes -(-54 +
                // 64) = -10, and the angle 1.57 becomes -1.57.
                DrawOffsetX = right ? -(p.wx + 64) : p.wx;
                DrawOffsetY = p.wy;
                DrawParam = right ? -p.angle : p.angle;
                WeaponInFront = p.front;
                ActorX[1] = 160.0f + 160.0f * k;
                ActorY[1] = 320;
                DrawLeader(p.cx, p.cy);
            }
        });
        EXPECT_TRUE(MatchesGolden(std::string("leader_") + names[id])) << id;
    }
}

}  // namespace
