// The hand-set poses of characters 2..8 on their own sheets: the tables' layout (one figure per
// cell, no cells of unlike poses on top of each other, the written body sizes, every weapon grip
// inside its cell at an angle that reads for the pose), and the pose procedures drawing exactly
// the table's cells with its sizes, anchors and weapon placements.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "combat/technique_files.h"
#include "media/textures.h"
#include "party/common_actions.h"
#include "party/leader_action.h"
#include "party/leader_drawing.h"
#include "party/leader_input.h"
#include "party/leader_pose_tables.h"
#include "party/leader_update.h"
#include "party/playable_characters.h"
#include "leader_pose_fixture.h"
#include "shell/main_loop.h"

namespace {

using namespace game;

// The pose kinds a cut may show; cuts of two kinds never overlap.
enum class Kind { Stand, Guard, Jump, Down, Collapse };

struct NamedCut {
    std::string name;
    Kind kind;
    PoseCut cut;
};

std::vector<NamedCut> CutsOf(const LeaderPoseTable& t, const PoseRow& row) {
    std::vector<NamedCut> all;
    for (int i = 0; i < row.idleCells; ++i) all.push_back({"idle " + std::to_string(i), Kind::Stand, t.idle[size_t(i)]});
    for (size_t i = 0; i < t.walk.size(); ++i) all.push_back({"walk " + std::to_string(i), Kind::Stand, t.walk[i]});
    for (size_t i = 0; i < t.guard.size(); ++i) all.push_back({"guard " + std::to_string(i), Kind::Guard, t.guard[i]});
    for (size_t i = 0; i < t.block.size(); ++i) all.push_back({"block " + std::to_string(i), Kind::Guard, t.block[i]});
    // The jump cells a character's kinds use (the others are all zero).
    auto jump = [&](const std::string& name, const PoseCut& cut) {
        if (cut.w > 0) all.push_back({name, Kind::Jump, cut});
    };
    for (size_t i = 0; i < t.jumpForward.size(); ++i) jump("jump forward " + std::to_string(i), t.jumpForward[i]);
    for (size_t i = 0; i < t.jumpUp.size(); ++i) jump("jump up " + std::to_string(i), t.jumpUp[i]);
    jump("jump up landing", t.jumpUpLanding);
    for (size_t i = 0; i < t.jumpBack.size(); ++i) jump("jump back " + std::to_string(i), t.jumpBack[i]);
    jump("jump back landing", t.jumpBackLanding);
    if (row.somersault) {
        for (size_t i = 0; i < t.somersault.size(); ++i)
            all.push_back({"somersault " + std::to_string(i), Kind::Jump, t.somersault[i]});
    }
    all.push_back({"fall low", Kind::Down, t.fallLow});
    all.push_back({"fall rising", Kind::Down, t.fallRising});
    all.push_back({"fall fast", Kind::Down, t.fallFast});
    all.push_back({"fall down", Kind::Down, t.fallDown});
    for (size_t i = 0; i < t.lying.size(); ++i) all.push_back({"lying " + std::to_string(i), Kind::Down, t.lying[i]});
    for (size_t i = 0; i < t.lyingPast.size(); ++i) all.push_back({"lying past " + std::to_string(i), Kind::Down, t.lyingPast[i]});
    for (size_t i = 0; i < t.collapse.size(); ++i) all.push_back({"collapse " + std::to_string(i), Kind::Collapse, t.collapse[i]});
    return all;
}

bool SameCell(const PoseCut& a, const PoseCut& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool Overlap(const PoseCut& a, const PoseCut& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(LeaderPoseTables, EveryCellHoldsOnePoseInsideTheSheetAtTheWrittenSizes) {
    for (int c = 2; c <= kPlayableCharacters; ++c) {
        SCOPED_TRACE(c);
        const LeaderPoseTable& t = *LeaderPoseTableOf(c);
        const PoseRow& row = PoseRowOf(c);
        const std::vector<NamedCut> cuts = CutsOf(t, row);
        std::set<std::pair<int, int>> idleCorners;
        for (const NamedCut& a : cuts) {
            EXPECT_GE(a.cut.x, 0) << a.name;
            EXPECT_GE(a.cut.y, 0) << a.name;
            EXPECT_LE(a.cut.x + a.cut.w, 1024) << a.name;
            EXPECT_LE(a.cut.y + a.cut.h, 1024) << a.name;
            EXPECT_EQ(a.cut.anchorX, -a.cut.w / 2) << a.name;   // the figure's feet in the middle
            if (a.name.rfind("idle", 0) == 0) idleCorners.insert({a.cut.x, a.cut.y});
            for (const NamedCut& b : cuts) {
                // The same cell twice is one figure shown by two frames of a pose; any other
                // overlap would cut two figures at once.
                if (&a == &b || SameCell(a.cut, b.cut)) {
                    if (SameCell(a.cut, b.cut)) {
                        EXPECT_EQ(int(a.kind), int(b.kind)) << a.name << " and " << b.name;
                    }
                    continue;
                }
                EXPECT_FALSE(Overlap(a.cut, b.cut)) << a.name << " and " << b.name;
            }
        }
        // Each idle cell the loop cycles is a cell of its own, at the idle width.
        EXPECT_EQ(idleCorners.size(), size_t(row.idleCells));
        for (int i = 0; i < row.idleCells; ++i) EXPECT_EQ(t.idle[size_t(i)].w, row.idleWidth) << i;
        for (const PoseCut& g : t.guard) EXPECT_EQ(g.w, row.guardWidth);
        for (const PoseCut& g : t.block) EXPECT_EQ(g.w, row.guardWidth);
        for (const PoseCut& j : t.jumpUp) EXPECT_TRUE(j.w == 64 || j.w == 0);
        if (row.somersault) {
            for (const PoseCut& s : t.somersault) {
                EXPECT_EQ(s.w, 64);
                EXPECT_EQ(s.h, 64);
                EXPECT_EQ(s.anchorX, -32);
                EXPECT_EQ(s.anchorY, -128);
            }
        }
    }
    // The last character's jumps are 64 wide in every kind.
    const LeaderPoseTable& last = *LeaderPoseTableOf(8);
    for (const PoseCut& j : last.jumpForward) EXPECT_EQ(j.w, 64);
    for (const PoseCut& j : last.jumpUp) EXPECT_TRUE(j.w == 64 || j.w == 0);
    for (const PoseCut& j : last.jumpBack) EXPECT_TRUE(j.w == 64 || j.w == 0);
    EXPECT_EQ(LeaderPoseTableOf(1), nullptr);
    EXPECT_EQ(LeaderPoseTableOf(9), nullptr);
}

TEST(LeaderPoseTables, TheWeaponGripLiesInTheCellAtAnAngleThatReadsForThePose) {
    for (int c = 2; c <= kPlayableCharacters; ++c) {
        SCOPED_TRACE(c);
        const PoseRow& row = PoseRowOf(c);
        // Ahead is smaller x on the sheets that face left, larger x on the one that faces right.
        const double ahead = c == 7 ? 1.0 : -1.0;
        for (const NamedCut& n : CutsOf(*LeaderPoseTableOf(c), row)) {
            const PoseCut& cut = n.cut;
            if (!row.weaponShown) {
                EXPECT_EQ(cut.weaponX, 0) << n.name;
                EXPECT_EQ(cut.weaponY, 0) << n.name;
                EXPECT_EQ(cut.angle, 0.0f) << n.name;
                continue;
            }
            // The weapon picture turns about (64, 128) of it, laid at the cell's corner plus
            // (64, 128) plus the offset.
            const int gripX = cut.weaponX + 64, gripY = cut.weaponY + 128;
            EXPECT_GT(gripX, 3) << n.name;
            EXPECT_LT(gripX, cut.w - 3) << n.name;
            EXPECT_GT(gripY, 3) << n.name;
            EXPECT_LT(gripY, cut.h - 3) << n.name;
            // The blade's way on screen: upright turned counter-clockwise by the angle.
            const double across = -std::sin(cut.angle), up = std::cos(cut.angle);
            if (n.name.rfind("walk", 0) == 0) {
                EXPECT_GT(across * ahead, 0.9) << n.name;   // held ahead
            } else if (n.name.rfind("guard", 0) == 0 && n.name != "guard 0") {
                EXPECT_GT(up, 0.9) << n.name;   // upright (the first frame is still raising it)
            } else if (n.name.rfind("jump", 0) == 0) {
                EXPECT_GT(up, 0.2) << n.name;   // raised
                EXPECT_GT(across * ahead, 0.2) << n.name;
            } else if (n.name.rfind("lying", 0) == 0 || n.name == "fall low") {
                EXPECT_LT(std::fabs(up), 0.2) << n.name;   // lying along the floor beside the figure
            }
        }
    }
}

class LeaderPoseDrawing : public partytest::LeaderPoseTest {
protected:
    static void Use(int character) {
        UseLeader(character);
        FieldSubState = 1;   // no timer moves: each call draws the frame it is given
    }
    // Runs `pose` and expects the table's cut drawn with its body and weapon written.
    void Expect(int character, const std::string& name, const PoseCut& want, const std::function<void()>& pose,
                bool heightWritten = true) {
        recorder().clear();
        ActionFrames[1][static_cast<size_t>(PlayerPose >= 0 && PlayerPose < kTechniqueSteps ? PlayerPose : 0)].operand2 = want.h;
        DrawOffsetX = DrawOffsetY = -999;
        DrawParam = -999;
        PlayerFrameTimer = 0;
        pose();
        const PoseCut body = LastBody();
        EXPECT_TRUE(SameCell(body, want)) << name << ": drew " << body.x << "," << body.y << " " << body.w << "x" << body.h
                                          << " for " << want.x << "," << want.y << " " << want.w << "x" << want.h;
        const ActionFrameRecord& record = ActionFrames[1][static_cast<size_t>(PlayerPose)];
        EXPECT_EQ(record.operand1, want.w) << name;
        EXPECT_EQ(record.operand5, want.anchorX) << name;
        if (heightWritten) {
            EXPECT_EQ(record.operand2, want.h) << name;
        }
        if (PoseRowOf(character).weaponShown) {
            EXPECT_EQ(DrawOffsetX, want.weaponX) << name;
            EXPECT_EQ(DrawOffsetY, want.weaponY) << name;
            EXPECT_FLOAT_EQ(DrawParam, want.angle) << name;
        } else {
            EXPECT_EQ(DrawOffsetX, -999) << name << ": a character without a weapon overlay writes none";
        }
    }
};

TEST_F(LeaderPoseDrawing, EveryHandSetPoseDrawsItsCharactersOwnCell) {
    for (int c = 2; c <= kPlayableCharacters; ++c) {
        SCOPED_TRACE(c);
        Use(c);
        const LeaderPoseTable& t = *LeaderPoseTableOf(c);
        const PoseRow& row = PoseRowOf(c);
        // Idle: every frame of the loop shows one of the idle cells, and the loop shows them all.
        std::set<int> shown;
        for (int p = row.idleFirst; p <= row.idleLast; ++p) {
            recorder().clear();
            PlayerPose = p;
            LeaderIdle(c);
            const PoseCut body = LastBody();
            int cell = -1;
            for (int i = 0; i < row.idleCells; ++i)
                if (SameCell(body, t.idle[size_t(i)])) cell = i;
            ASSERT_GE(cell, 0) << "idle frame " << p;
            shown.insert(cell);
            Expect(c, "idle frame " + std::to_string(p), t.idle[size_t(cell)], [&] {
                PlayerPose = p;
                LeaderIdle(c);
            });
        }
        EXPECT_EQ(shown.size(), size_t(row.idleCells));
        for (int p = row.walkFirst; p <= row.walkLast; ++p) {
            Expect(c, "walk frame " + std::to_string(p), t.walk[size_t(p - row.walkFirst)], [&] {
                PlayerPose = p;
                float dx = 0, dy = 0;
                LeaderWalk(c, dx, dy);
            });
        }
        for (int p : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 100, 101, 102, 103, 150}) {
            // A blocked hit's run of frames (100 on, or the row's own) shows the recoil cells.
            const int from = p >= 100 ? 100 : row.blockFirst;
            const bool blocked = p >= 100 || (row.blockFirst >= 0 && p >= row.blockFirst && p <= row.blockLast);
            const PoseCut& want = blocked ? t.block[size_t(std::min(p - from, 3))] : t.guard[size_t(std::min(p, 10))];
            Expect(c, "guard frame " + std::to_string(p), want, [&] {
                PlayerPose = p;
                LeaderGuard(c);
            });
        }
        // (The jumps have a table of cases of their own: leader_jump_test.cpp.)
        ActorJumpZ[1] = -200;
        // Falling through the air, by the knock speed.
        for (double v : {-8.0, -4.0, 0.5, 3.0}) {
            KnockSpeedZ[1] = v;
            const PoseCut& want = v >= 1 ? t.fallDown : (v < row.secondBand ? t.fallRising : t.fallLow);
            Expect(c, "fall at " + std::to_string(v), want, [&] { LeaderKnockDown(c); });
        }
        ActorJumpZ[1] = 0;
        KnockSpeedZ[1] = 0;
        // Lying after a knock-down and a collapse, frame by frame and past frame 10.
        for (int p = 0; p <= row.lyingLast + 2; ++p) {
            const PoseCut& want = p > 10 ? t.lyingPast[p % 2 == 0 ? 0 : 1] : t.lying[size_t(p)];
            Expect(c, "knocked down, frame " + std::to_string(p), want, [&] {
                PlayerPose = p;
                PlayerFrameTimer = 0;
                LeaderKnockDown(c);
            });
            Expect(c, "collapsed, frame " + std::to_string(p), want, [&] {
                CollapsePhase = 1;
                PlayerPose = p;
                PlayerFrameTimer = 0;
                LeaderCollapse(c);
            });
        }
        // The first collapse phase.
        Expect(c, "collapse", row.animatedCollapse ? t.collapse[4] : t.collapse[1], [&] {
            CollapsePhase = 0;
            PlayerPose = 4;
            LeaderCollapse(c);
        });
        CollapsePhase = 0;
    }
}

TEST_F(LeaderPoseDrawing, TheFirstCharacterKeepsItsOwnWrittenCells) {
    Use(1);
    struct Case {
        std::string name;
        PoseCut want;
        std::function<void()> pose;
    };
    const Case cases[] = {
        {"idle frame 2", {160, 0, 80, 128, -40, -128, 8, -56, 2.23f}, [] { PlayerPose = 2; LeaderIdle(1); }},
        {"walk frame 3", {300, 896, 100, 128, -50, -128, 0, -60, 1.74f}, [] {
             PlayerPose = 3;
             float dx = 0, dy = 0;
             LeaderWalk(1, dx, dy);
         }},
        {"guard frame 0", {800, 128, 80, 128, -40, -128, -47, -79, 5.9f}, [] { PlayerPose = 0; LeaderGuard(1); }},
        {"guard frame 3", {704, 384, 64, 128, -32, -128, -43, -46, 6.15f}, [] { PlayerPose = 3; LeaderGuard(1); }},
        {"collapse", {0, 128, 80, 128, -40, -128, 17, -17, 1.76f}, [] {
             CollapsePhase = 0;
             PlayerPose = 4;
             LeaderCollapse(1);
         }},
        {"knocked down, frame 5", {640, 775, 128, 64, -64, -64, 96, -72, 1.67f}, [] {
             PlayerPose = 5;
             LeaderKnockDown(1);
         }},
    };
    for (const Case& c : cases) Expect(1, c.name, c.want, c.pose);
    CollapsePhase = 0;
}

}  // namespace
