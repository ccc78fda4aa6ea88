// The leader's collapse after its last hit point: the dying blow that throws it falls and lies
// with a thud, a finishing knock-down lays a sinking leader down, a death in a monster's hold
// plays on in the hold's motion, and monsters pass through the leader lying there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/effect_start.h"
#include "combat/leader_hits.h"
#include "combat/technique_files.h"
#include "field/movement.h"
#include "leader_pose_fixture.h"
#include "media/particles.h"
#include "media/sound.h"
#include "monsters/leader_steps.h"
#include "monsters/motion_step.h"
#include "party/leader_input.h"
#include "party/defeat.h"
#include "party/leader_action.h"
#include "party/leader_update.h"
#include "shell/main_loop.h"

namespace {

using namespace game;

constexpr int kMon = 5;
// Cells of the test's own motions, apart from every hand-set cell of the first leader.
constexpr int kThrownCellX = 900, kThrownCellY = 500;   // "MsinFD"
constexpr int kSinkCellX = 836, kSinkCellY = 500;       // "Msin1"
constexpr int kHoldCellX = 964, kHoldCellY = 500;       // "MdamR", the right-hand hold

class LeaderCollapseTest : public partytest::LeaderPoseTest {
protected:
    void SetUp() override {
        LeaderPoseTest::SetUp();
        Prepare();
    }
    // The first leader standing at (500, 300) with the monster beside it.
    void Prepare() {
        UseLeader(1);
        Actors[1].code = "tia";
        Actors[1].facing = 1;
        Actors[1].moveFactor = 1.0f;
        Actors[1].hitWidth = 30;
        Actors[1].hitHeight = 90;
        Actors[1].hitDepth = 20;
        ActorX[1] = 500;
        ActorY[1] = 300;
        // The three motions of the test.
        Motion(12, kThrownCellX, kThrownCellY);
        Motion(11, kSinkCellX, kSinkCellY);
        Motion(5, kHoldCellX, kHoldCellY, kOpSTOP);
        // A monster to the leader's right whose blow (definition 1) reaches it.
        ActorRecord& m = Actors[kMon];
        m.state = 5;
        m.code = m.subCode = "zkom";
        m.facing = 1;
        m.attack = 10;
        m.hp = m.maxHp = 100;
        m.moveWidth = 20;
        m.hitDepth = 10;
        m.moveFactor = 1.0f;
        ActorX[kMon] = 560;
        ActorY[kMon] = 300;
        AttackIndex[kMon] = 1;
        AttackFactor[kMon][1] = 10;
        AttackStun[kMon][1] = 20;
        AttackHitSound[kMon][1] = 1;
        AttackGuardable[kMon][1] = 1;
        EffectStartCalls.clear();
        ResetSoundState();
    }
    // One cell for three frames, then the end, or (a hold's motion) held on that cell.
    static void Motion(int section, int cellX, int cellY, int last = kOpEND) {
        StoreCachedStep(kCacheLeaderPoses, section, 1, kOpHY, "", 3, cellX, cellY, 128, 0);
        StoreCachedStep(kCacheLeaderPoses, section, 2, last, "", 0, 0, 0, 0, 0);
    }
    // A blow of the monster that takes the leader's last hit points.
    void DyingBlow(double kx, double ky) {
        AttackKnockX[kMon][1] = kx;
        AttackKnockY[kMon][1] = ky;
        Actors[1].hp = 5;
        LastHitName[1].clear();
        PlayerTakeHit(kMon);
        ASSERT_LE(Actors[1].hp, 0);
        ASSERT_EQ(PlayerState, "DOWN");
    }
    // One field frame of the leader: its update, with the frame's draw count cleared.
    PoseCut Frame() {
        recorder().clear();
        LeaderStepCount = 0;
        LeaderUpdate(1);
        return LastBody();
    }
    static bool Same(const PoseCut& a, int x, int y, int w, int h) { return a.x == x && a.y == y && a.w == w && a.h == h; }
    // The test's own motion cells: its corner (the width is the one the kit's file gave the step).
    static bool At(const PoseCut& a, int x, int y) { return a.x == x && a.y == y; }
    // Starts of the collapse's effect on the leader.
    static int CollapseEffects() {
        int n = 0;
        for (const EffectStartCall& e : EffectStartCalls) n += e.actor == 1 && e.name == "effsin1" ? 1 : 0;
        return n;
    }
    // After the frames of a collapse: whether a monster just right of the leader, stepping left
    // into it, passes.
    bool MonsterPassesTheLeader() {
        for (int frame = 0; frame < 80; ++frame) Frame();
        EXPECT_EQ(PlayerState, "SIN");
        Actors[kMon].state = 1;
        KnockState[kMon] = 0;
        ActorX[kMon] = ActorX[1] + 30;
        ActorY[kMon] = ActorY[1];
        ActorZ[kMon] = 0;
        int dx = -3, dy = 0;
        MoveEnemy(kMon, dx, dy);
        return dx == -3;
    }
};

TEST_F(LeaderCollapseTest, ABlowThatThrowsTheDyingLeaderEndsInItsFallThudAndLyingFrames) {
    DyingBlow(4, -10);
    EXPECT_EQ(CollapseKind, 1);
    std::vector<PoseCut> shown;
    int gameOverFrame = -1, landingFrame = -1;
    for (int frame = 0; frame < 120; ++frame) {
        const float before = ActorZ[1];
        shown.push_back(Frame());
        if (gameOverFrame < 0 && GameState == kStateGameOver) gameOverFrame = frame;
        if (landingFrame < 0 && before < 0 && ActorZ[1] == 0) landingFrame = frame;
    }
    // The thrown motion first, while the leader is still down; then the collapse and the game
    // over, the leader in the air.
    EXPECT_TRUE(At(shown[0], kThrownCellX, kThrownCellY));
    ASSERT_GT(gameOverFrame, 0);
    ASSERT_GT(landingFrame, gameOverFrame);
    ASSERT_LT(landingFrame, 100);
    EXPECT_EQ(PlayerState, "SIN");
    // The falling cells by the vertical speed as it climbs from the throw to the landing: the
    // fast rise, the rise, the turn, the drop.
    std::vector<int> fallXs;
    for (int f = gameOverFrame + 1; f < landingFrame; ++f) {
        const int x = shown[static_cast<size_t>(f)].x;
        if (fallXs.empty() || fallXs.back() != x) fallXs.push_back(x);
    }
    EXPECT_EQ(fallXs, (std::vector<int>{400, 500, 640, 768}));
    // On the floor: the lying frames, cell x 640, y by frame as they are written (768 at frame 3,
    // then 770, 771, 772, 771, 769, 768, and 832 at frame 10), held on the last.
    std::vector<int> lyingYs;
    for (size_t f = static_cast<size_t>(landingFrame); f < shown.size(); ++f) {
        EXPECT_TRUE(shown[f].x == 640 && shown[f].w == 128 && shown[f].h == 64) << f;
        if (lyingYs.empty() || lyingYs.back() != shown[f].y) lyingYs.push_back(shown[f].y);
    }
    ASSERT_GE(lyingYs.size(), 7u);
    const std::vector<int> tail(lyingYs.end() - 7, lyingYs.end());
    EXPECT_EQ(tail, (std::vector<int>{770, 771, 772, 771, 769, 768, 832}));
    EXPECT_EQ(PlayerPose, 10);
    // The thud, the dust at the leader's feet and the collapse's effect.
    EXPECT_TRUE(SoundOnChannel(3, "\\data\\def\\shogeki"));
    bool dust = false;
    for (int s = 1; s < kEmitterSlots; ++s) {
        const EmitterRecord& e = Emitters[static_cast<size_t>(s)];
        if (e.state != 0 && e.originX == ActorX[1] && e.originY == ActorY[1]) dust = true;
    }
    EXPECT_TRUE(dust);
    EXPECT_EQ(CollapseEffects(), 1);
}

TEST_F(LeaderCollapseTest, AFinishingKnockDownLaysTheSinkingLeaderDown) {
    DyingBlow(-10, 0);   // a blow that lets it sink where it stands, pushing it away
    EXPECT_EQ(CollapseKind, 0);
    for (int frame = 0; frame < 10; ++frame) Frame();
    EXPECT_EQ(PlayerState, "SIN");
    // Sunk: the first collapse phase's standing cell.
    const PoseCut sunk = Frame();
    EXPECT_TRUE(Same(sunk, 0, 128, 80, 128)) << sunk.x << "," << sunk.y << " " << PlayerState << " " << Actors[1].hp << " " << CollapsePhase;
    // The monster's finishing knock-down step lays it down with the thud, frame by frame.
    LastPlayerAttacker = kMon;
    LeaderKnockDownStep(kMon);
    EXPECT_EQ(PlayerDownState, 1);
    const PoseCut first = Frame();
    EXPECT_TRUE(first.x == 640 && first.w == 128 && first.h == 64);
    EXPECT_TRUE(SoundOnChannel(3, "\\data\\def\\shogeki"));
    EXPECT_EQ(CollapseEffects(), 1);
    for (int frame = 0; frame < 30; ++frame) Frame();
    EXPECT_TRUE(Same(Frame(), 640, 832, 128, 64));
}

TEST_F(LeaderCollapseTest, ADeathInAHoldPlaysOnInTheHoldsMotion) {
    ActionFrameRecord lock;
    lock.opcode = op::kLock;
    lock.operand5 = 40;
    lock.operand6 = 5;
    PlayerState = "DAM";
    LastPlayerAttacker = kMon;
    Actors[1].hp = 0;
    LeaderHoldStep(kMon, lock, false);
    ASSERT_EQ(PlayerState, "SIN");
    EXPECT_EQ(CollapseKind, 2);
    // The collapse runs the motion the hold started, not a collapse pose of its own.
    EXPECT_TRUE(At(Frame(), kHoldCellX, kHoldCellY));
    EXPECT_EQ(PlayerDefeatStage, 2);
    // The hold's motion holds on its cell while the game over runs.
    for (int frame = 0; frame < 30; ++frame) EXPECT_TRUE(At(Frame(), kHoldCellX, kHoldCellY)) << frame;
}

TEST_F(LeaderCollapseTest, MonstersPassThroughTheLeaderLyingAfterADyingThrow) {
    DyingBlow(4, -10);
    EXPECT_TRUE(MonsterPassesTheLeader());
}

TEST_F(LeaderCollapseTest, ALeaderSunkWhereItStandsStillBlocksMonsters) {
    DyingBlow(-10, 0);
    EXPECT_FALSE(MonsterPassesTheLeader());
    // Laid down by a finishing knock-down, it lets them pass.
    LastPlayerAttacker = kMon;
    LeaderKnockDownStep(kMon);
    EXPECT_TRUE(MonsterPassesTheLeader());
}

}  // namespace
