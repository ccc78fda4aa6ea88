// The hand-set poses of the eight leaders on their own sheets: the tables' layout (one figure per
// cell, no cells of unlike poses on top of each other, one width per pose, every weapon grip
// inside its cell at an angle that reads for the pose), every cell of a table drawn by some pose,
// the pose procedures drawing exactly the table's cells with its sizes, anchors and weapon
// placements, character 1's written cells, each character's blocked hit frame by frame, and the
// idle and walk anchors written before or after the loop wraps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "combat/leader_guard.h"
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
    for (size_t i = 0; i < t.guardHigh.size(); ++i)
        all.push_back({"guard " + std::to_string(100 + i), Kind::Guard, t.guardHigh[i]});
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
    for (size_t i = 0; i < t.knockedDown.size(); ++i)
        all.push_back({"lying knocked down " + std::to_string(i), Kind::Down, t.knockedDown[i]});
    for (size_t i = 0; i < t.lyingPast.size(); ++i) all.push_back({"lying past " + std::to_string(i), Kind::Down, t.lyingPast[i]});
    for (size_t i = 0; i < t.collapse.size(); ++i) all.push_back({"collapse " + std::to_string(i), Kind::Collapse, t.collapse[i]});
    return all;
}

bool SameCell(const PoseCut& a, const PoseCut& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool Overlap(const PoseCut& a, const PoseCut& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(LeaderPoseTables, EveryCellHoldsOnePoseInsideTheSheetAtOneWidthPerPose) {
    // Characters 2..8, laid out on their sheets by us. (Character 1's written cells overlap by
    // design: its lying figure is cut a pixel or two lower from frame to frame.)
    for (int c = 2; c <= kPlayableCharacters; ++c) {
        SCOPED_TRACE(c);
        const LeaderPoseTable& t = LeaderPoseTableOf(c);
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
        // Each idle cell the loop cycles is a cell of its own, all of one width; the guard's
        // frames, its blocked hits' included, are of one width too.
        EXPECT_EQ(idleCorners.size(), size_t(row.idleCells));
        for (const PoseCut& i : t.idle) EXPECT_EQ(i.w, t.idle[0].w);
        for (const PoseCut& g : t.guard) EXPECT_EQ(g.w, t.guard[0].w);
        for (const PoseCut& g : t.guardHigh) EXPECT_EQ(g.w, t.guard[0].w);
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
    // The last character's jumps are 64 wide in every kind, and its guard 60 wide.
    const LeaderPoseTable& last = LeaderPoseTableOf(8);
    for (const PoseCut& j : last.jumpForward) EXPECT_EQ(j.w, 64);
    for (const PoseCut& j : last.jumpUp) EXPECT_TRUE(j.w == 64 || j.w == 0);
    for (const PoseCut& j : last.jumpBack) EXPECT_TRUE(j.w == 64 || j.w == 0);
    EXPECT_EQ(last.guard[2].w, 60);
    // Any other character number reads character 1's entry, as the pose rows do.
    EXPECT_EQ(&LeaderPoseTableOf(9), &LeaderPoseTableOf(1));
    EXPECT_EQ(&LeaderPoseTableOf(0), &LeaderPoseTableOf(1));
}

TEST(LeaderPoseTables, TheWeaponGripLiesInTheCellAtAnAngleThatReadsForThePose) {
    for (int c = 2; c <= kPlayableCharacters; ++c) {
        SCOPED_TRACE(c);
        const PoseRow& row = PoseRowOf(c);
        // Ahead is smaller x on the sheets that face left, larger x on the one that faces right.
        const double ahead = c == 7 ? 1.0 : -1.0;
        for (const NamedCut& n : CutsOf(LeaderPoseTableOf(c), row)) {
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
                bool heightWritten = true, bool anchorYWritten = false) {
        recorder().clear();
        for (ActionFrameRecord& r : ActionFrames[1]) r.operand6 = 12345;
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
        if (anchorYWritten) {
            EXPECT_EQ(record.operand6, want.anchorY) << name;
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
    for (int c = 1; c <= kPlayableCharacters; ++c) {
        SCOPED_TRACE(c);
        Use(c);
        const LeaderPoseTable& t = LeaderPoseTableOf(c);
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
        // The guard shows each frame's own cut (the blocked hits' run: BlockedHits below).
        for (int p = 0; p <= 10; ++p) {
            Expect(c, "guard frame " + std::to_string(p), t.guard[size_t(p)], [&] {
                PlayerPose = p;
                LeaderGuard(c);
            }, true, true);
        }
        Expect(c, "guard frame 16", t.guard[10], [&] { PlayerPose = 16; LeaderGuard(c); });
        for (int p = 100; p <= 103; ++p) {
            Expect(c, "guard frame " + std::to_string(p), t.guardHigh[size_t(p - 100)], [&] {
                PlayerPose = p;
                LeaderGuard(c);
            });
        }
        Expect(c, "guard frame 150", t.guardHigh[3], [&] { PlayerPose = 150; LeaderGuard(c); });
        // (The jumps have a table of cases of their own: leader_jump_test.cpp.)
        ActorJumpZ[1] = -200;
        // Falling through the air, by the knock speed.
        for (double v : {-8.0, -4.0, 0.5, 3.0}) {
            KnockSpeedZ[1] = v;
            const PoseCut& want = v >= 1 ? t.fallDown
                                         : (row.fastBand && v < -5 ? t.fallFast : (v < row.secondBand ? t.fallRising : t.fallLow));
            Expect(c, "fall at " + std::to_string(v), want, [&] { LeaderKnockDown(c); }, true, true);
        }
        ActorJumpZ[1] = 0;
        KnockSpeedZ[1] = 0;
        // Lying after a knock-down and a collapse, frame by frame and past frame 10.
        for (int p = 0; p <= row.lyingLast + 2; ++p) {
            const bool past = p > 10;
            const bool anchorKept = row.lyingKeepsAnchor && p >= 3 && p <= 9;
            Expect(c, "knocked down, frame " + std::to_string(p), past ? t.lyingPast[p % 2 == 0 ? 0 : 1] : t.knockedDown[size_t(p)], [&] {
                PlayerPose = p;
                PlayerFrameTimer = 0;
                LeaderKnockDown(c);
            }, true, !anchorKept);
            Expect(c, "collapsed, frame " + std::to_string(p), past ? t.lyingPast[p % 2 == 0 ? 0 : 1] : t.lying[size_t(p)], [&] {
                CollapsePhase = 1;
                PlayerPose = p;
                PlayerFrameTimer = 0;
                LeaderCollapse(c);
            }, true, !anchorKept);
        }
        // The first collapse phase.
        Expect(c, "collapse", row.animatedCollapse ? t.collapse[4] : t.collapse[1], [&] {
            CollapsePhase = 0;
            PlayerPose = 4;
            LeaderCollapse(c);
        }, true, true);
        CollapsePhase = 0;
    }
}

// Character 1's hand-set poses, each value as its written rows give it.
TEST_F(LeaderPoseDrawing, TheFirstCharacterDrawsItsWrittenCells) {
    Use(1);
    struct Case {
        std::string name;
        PoseCut want;
        std::function<void()> pose;
        bool anchorY;   // whether the call itself writes the anchor y
    };
    std::vector<Case> cases;
    // Idle: cell y 0, 80 x 128, anchor (-40, -128), front; frame: cell x, weapon.
    const struct { int frame, x, wx, wy; float a; } idle[] = {
        {0, 0, 9, -53, 2.29f},   {1, 80, 9, -53, 2.26f},  {2, 160, 8, -56, 2.23f}, {3, 240, 7, -59, 2.16f}, {4, 320, 6, -61, 2.13f},
        {5, 400, 6, -62, 2.1f},  {6, 320, 6, -61, 2.13f}, {7, 240, 7, -59, 2.16f}, {8, 160, 8, -56, 2.23f}, {9, 80, 9, -53, 2.26f},
    };
    for (const auto& i : idle) {
        cases.push_back({"idle frame " + std::to_string(i.frame), {i.x, 0, 80, 128, -40, -128, i.wx, i.wy, i.a}, [f = i.frame] {
                             PlayerPose = f;
                             LeaderIdle(1);
                         }, false});
    }
    // Walk: 100 x 128, anchor (-50, -128), cell y 896, cell x 100 x frame, front.
    const struct { int wx, wy; float a; } walk[9] = {{11, -52, 1.5f}, {8, -61, 1.66f}, {4, -61, 1.74f}, {0, -60, 1.74f}, {2, -60, 1.71f},
                                                     {7, -56, 1.71f}, {9, -60, 1.68f}, {14, -57, 1.6f}, {12, -53, 1.46f}};
    for (int f = 0; f < 9; ++f) {
        cases.push_back({"walk frame " + std::to_string(f), {100 * f, 896, 100, 128, -50, -128, walk[f].wx, walk[f].wy, walk[f].a}, [f] {
                             PlayerPose = f;
                             float dx = 0, dy = 0;
                             LeaderWalk(1, dx, dy);
                         }, false});
    }
    // Guard: 64 x 128, anchor (-32, -128); frame 0 80 wide, anchor x -40.
    const PoseCut guard[9] = {
        {800, 128, 80, 128, -40, -128, -47, -79, 5.9f}, {576, 384, 64, 128, -32, -128, -49, -53, 0.1f},
        {640, 384, 64, 128, -32, -128, -48, -49, 6.19f}, {704, 384, 64, 128, -32, -128, -43, -46, 6.15f},
        {768, 384, 64, 128, -32, -128, -43, -46, 6.14f}, {832, 384, 64, 128, -32, -128, -43, -46, 6.14f},
        {832, 384, 64, 128, -32, -128, -43, -46, 6.14f}, {832, 384, 64, 128, -32, -128, -43, -46, 6.14f},
        {832, 384, 64, 128, -32, -128, -43, -46, 6.14f},
    };
    for (int f = 0; f < 9; ++f) {
        cases.push_back({"guard frame " + std::to_string(f), guard[f], [f] {
                             PlayerPose = f;
                             LeaderGuard(1);
                         }, true});
    }
    cases.push_back({"collapse", {0, 128, 80, 128, -40, -128, 17, -17, 1.76f}, [] {
                         CollapsePhase = 0;
                         PlayerPose = 4;
                         LeaderCollapse(1);
                     }, true});
    // Lying: 128 x 64, anchor x -64, weapon x 96, angle 1.67, cell x 640; frame: weapon y,
    // anchor y, cell y of the collapse and of the knock-down.
    const struct { int wy, ay, collapseY, knockDownY; } lying[11] = {
        {-73, -60, 832, 832}, {-73, -60, 832, 832}, {-73, -55, 832, 832}, {-73, -64, 768, 768},
        {-72, -64, 770, 772}, {-72, -64, 771, 775}, {-71, -64, 772, 775}, {-71, -64, 771, 773},
        {-71, -64, 769, 768}, {-70, -64, 768, 768}, {-70, -60, 832, 832},
    };
    for (int f = 0; f <= 10; ++f) {
        const auto& l = lying[f];
        cases.push_back({"collapsed, frame " + std::to_string(f), {640, l.collapseY, 128, 64, -64, l.ay, 96, l.wy, 1.67f}, [f] {
                             CollapsePhase = 1;
                             PlayerPose = f;
                             LeaderCollapse(1);
                         }, true});
        cases.push_back({"knocked down, frame " + std::to_string(f), {640, l.knockDownY, 128, 64, -64, l.ay, 96, l.wy, 1.67f}, [f] {
                             PlayerPose = f;
                             LeaderKnockDown(1);
                         }, true});
    }
    for (const Case& c : cases) Expect(1, c.name, c.want, c.pose, true, c.anchorY);
    CollapsePhase = 0;
    // In the air, by the vertical knock speed (later tests win: v < 3; v < -2; v < -5; v >= 1).
    const struct { double v; PoseCut want; } falls[] = {
        {0.5, {640, 768, 128, 64, -64, -64, 49, -91, 1.57f}},
        {-3, {500, 768, 100, 128, -50, -128, 55, -59, 1.83f}},
        {-6, {400, 768, 100, 128, -50, -128, 44, -63, 1.9f}},
        {2, {768, 768, 128, 128, -64, -128, 96, -73, 1.67f}},
    };
    ActorJumpZ[1] = -200;
    for (const auto& f : falls) {
        KnockSpeedZ[1] = f.v;
        Expect(1, "fall at " + std::to_string(f.v), f.want, [] { LeaderKnockDown(1); }, true, true);
        Expect(1, "collapse fall at " + std::to_string(f.v), f.want, [] {
            CollapsePhase = 1;
            LeaderCollapse(1);
        }, true, true);
    }
    ActorJumpZ[1] = 0;
    KnockSpeedZ[1] = 0;
    CollapsePhase = 0;
}

// Each character's blocked hit, frame by frame, as its rows write it. Combat leaves the guard at
// a frame and a timer (the block's own row); the guard then plays on. In each run a letter stands
// for a cell: the same letter the same cell, another letter another cell; G is the cell the
// guard held before the hit, and every other letter a cell the guard never showed before it.
struct BlockedHitCase {
    int character;
    int frame, timer;                           // as combat leaves them
    std::vector<std::pair<int, char>> frames;   // the frames played, in order, and their cells
    int holds;                                  // the frame the run stays on (-1: it loops or counts on)
};

TEST_F(LeaderPoseDrawing, EachCharactersBlockedHitPlaysItsOwnFrames) {
    const BlockedHitCase cases[] = {
        // 2: combat enters the guard at frame 100, drawn once with the held cell; the next
        //    advance makes it frame 6, and the 6..8 loop goes on.
        {2, 100, 0, {{100, 'G'}, {6, 'G'}, {7, 'G'}, {8, 'G'}, {6, 'G'}}, -1},
        // 4: frame 5 and then frame 6, which holds.
        {4, 4, 100, {{5, 'A'}, {6, 'B'}}, 6},
        // 5: frames 3..8 are a recoil: then 4, 5, 6, and 7, 8 looping.
        {5, 3, 100, {{4, 'A'}, {5, 'B'}, {6, 'C'}, {7, 'D'}, {8, 'E'}, {7, 'D'}, {8, 'E'}, {7, 'D'}}, -1},
        // 6: its own cell for frames 4..8, then holds on frame 9.
        {6, 3, 100, {{4, 'R'}, {5, 'R'}, {6, 'R'}, {7, 'R'}, {8, 'R'}, {9, 'H'}}, 9},
        // 7: frames 5..10, holding on 10.
        {7, 4, 100, {{5, 'A'}, {6, 'B'}, {7, 'C'}, {8, 'D'}, {9, 'E'}, {10, 'F'}}, 10},
        // 8: frame 101 with one cell, 102 with a second, from 103 on a third while the guard is held.
        {8, 100, 100, {{101, 'A'}, {102, 'B'}, {103, 'C'}, {104, 'C'}, {105, 'C'}, {106, 'C'}}, -1},
    };
    for (const BlockedHitCase& bc : cases) {
        const int c = bc.character;
        SCOPED_TRACE(c);
        UseLeader(c);
        FieldSubState = 0;
        // The guard raised and held.
        PlayerPose = 0;
        PlayerFrameTimer = 0;
        std::vector<PoseCut> guardCells;
        for (int i = 0; i < 60; ++i) {
            recorder().clear();
            LeaderGuard(c);
            guardCells.push_back(LastBody());
        }
        const PoseCut held = guardCells.back();
        // The block, as combat leaves it, agrees with the case.
        bool found = false;
        for (const GuardRow& g : kGuardRows) {
            if (g.code == Actors[1].code) {
                EXPECT_EQ(g.pose, bc.frame);
                EXPECT_EQ(g.frameTimer, bc.timer);
                found = true;
            }
        }
        EXPECT_TRUE(found);
        PlayerPose = bc.frame;
        PlayerFrameTimer = bc.timer;
        // The frames played, each with the cell it showed (every call of a frame the same one).
        std::vector<std::pair<int, PoseCut>> played;
        for (int i = 0; i < 200 && played.size() < bc.frames.size(); ++i) {
            recorder().clear();
            LeaderGuard(c);
            const PoseCut body = LastBody();
            if (played.empty() || played.back().first != PlayerPose) {
                played.push_back({PlayerPose, body});
            } else {
                EXPECT_TRUE(SameCell(played.back().second, body)) << "frame " << PlayerPose << " changed its cell";
            }
        }
        ASSERT_EQ(played.size(), bc.frames.size());
        std::map<char, PoseCut> cellOf;
        for (size_t i = 0; i < played.size(); ++i) {
            const auto& [frame, letter] = bc.frames[i];
            const PoseCut& cell = played[i].second;
            EXPECT_EQ(played[i].first, frame) << "step " << i;
            if (letter == 'G') {
                EXPECT_TRUE(SameCell(cell, held)) << "frame " << frame << " should show the held guard";
            } else {
                for (const PoseCut& g : guardCells) {
                    EXPECT_FALSE(SameCell(cell, g)) << "frame " << frame << " shows a cell of the plain guard";
                }
            }
            if (cellOf.count(letter) != 0) {
                EXPECT_TRUE(SameCell(cell, cellOf[letter])) << "frame " << frame << " (" << letter << ")";
            }
            cellOf[letter] = cell;
        }
        for (const auto& [a, cellA] : cellOf) {
            for (const auto& [b, cellB] : cellOf) {
                if (a != b) {
                    EXPECT_FALSE(SameCell(cellA, cellB)) << a << " and " << b << " are one cell";
                }
            }
        }
        if (bc.holds >= 0) {
            const PoseCut last = played.back().second;
            for (int i = 0; i < 60; ++i) {
                recorder().clear();
                LeaderGuard(c);
                EXPECT_EQ(PlayerPose, bc.holds);
                EXPECT_TRUE(SameCell(LastBody(), last));
            }
        }
    }
}

// Idle and walk write anchor y -128 into each new frame's record as the frame advances;
// character 6's idle and walk and character 7's walk write it before the frame wraps, so the frame
// the wrap reaches keeps the anchor y its record held. The calls that do not advance leave it.
TEST_F(LeaderPoseDrawing, TheLoopsWriteTheAnchorBeforeOrAfterTheyWrap) {
    struct Case {
        int character;
        bool walk;
        bool beforeWrap;
    };
    std::vector<Case> cases;
    for (int c = 1; c <= kPlayableCharacters; ++c) {
        cases.push_back({c, false, c == 6});
        cases.push_back({c, true, c == 6 || c == 7});
    }
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.character) + (k.walk ? " walk" : " idle"));
        UseLeader(k.character);
        FieldSubState = 0;
        DashActive = 0;
        const PoseRow& row = PoseRowOf(k.character);
        const int first = k.walk ? row.walkFirst : row.idleFirst;
        const int last = k.walk ? row.walkLast : row.idleLast;
        const int period = k.walk ? CharacterRowOf(k.character).walkPeriod : row.idlePeriod;
        auto call = [&] {
            if (k.walk) {
                float dx = 0, dy = 0;
                LeaderWalk(k.character, dx, dy);
            } else {
                LeaderIdle(k.character);
            }
        };
        for (ActionFrameRecord& r : ActionFrames[1]) r.operand6 = -77;
        // A call that does not advance writes no anchor y.
        PlayerPose = first;
        PlayerFrameTimer = 0;
        call();
        EXPECT_EQ(PlayerPose, first);
        EXPECT_EQ(ActionFrames[1][size_t(first)].operand6, -77);
        // An advance inside the loop writes the new frame's.
        PlayerFrameTimer = period - 1;
        call();
        EXPECT_EQ(PlayerPose, first + 1);
        EXPECT_EQ(ActionFrames[1][size_t(first + 1)].operand6, -128);
        // The wrap.
        PlayerPose = last;
        PlayerFrameTimer = period - 1;
        call();
        EXPECT_EQ(PlayerPose, first);
        EXPECT_EQ(ActionFrames[1][size_t(first)].operand6, k.beforeWrap ? -77 : -128);
        EXPECT_EQ(ActionFrames[1][size_t(last + 1)].operand6, k.beforeWrap ? -128 : -77);
    }
}

// Every cell of a table is one that a pose draws in play, so the kit paints no figure the game
// never shows: the idle and walk loops, the guard raised and held, each blocked hit as combat
// starts it, the jumps at every kind, speed, frame and height, the falls, lying and the collapse.
TEST_F(LeaderPoseDrawing, EveryCellOfATableIsOneThatAPoseDraws) {
    for (int c = 1; c <= kPlayableCharacters; ++c) {
        SCOPED_TRACE(c);
        UseLeader(c);
        const LeaderPoseTable& t = LeaderPoseTableOf(c);
        const PoseRow& row = PoseRowOf(c);
        std::vector<PoseCut> drawn;
        auto note = [&] {
            const PoseCut body = LastBody();
            if (std::none_of(drawn.begin(), drawn.end(), [&](const PoseCut& d) { return SameCell(d, body); })) drawn.push_back(body);
            recorder().clear();
        };
        FieldSubState = 0;
        DashActive = 0;
        PlayerPose = row.idleFirst;
        PlayerFrameTimer = 0;
        for (int i = 0; i < 2 * row.idlePeriod * (row.idleLast - row.idleFirst + 1); ++i) {
            LeaderIdle(c);
            note();
        }
        PlayerPose = row.walkFirst;
        for (int i = 0; i < 2 * 10 * (row.walkLast - row.walkFirst + 1); ++i) {
            float dx = 0, dy = 0;
            LeaderWalk(c, dx, dy);
            note();
        }
        PlayerPose = 0;
        PlayerFrameTimer = 0;
        for (int i = 0; i < 80; ++i) {
            LeaderGuard(c);
            note();
        }
        for (const GuardRow& g : kGuardRows) {
            if (g.code != Actors[1].code) continue;
            PlayerPose = g.pose;
            PlayerFrameTimer = g.frameTimer;
            for (int i = 0; i < 80; ++i) {
                LeaderGuard(c);
                note();
            }
        }
        // The jumps and falls, still frames (the field paused).
        FieldSubState = 1;
        FloorHeight[1] = 0;
        ActorZ[1] = 0;
        for (int facing = 0; facing <= 1; ++facing) {
            for (int kind = 0; kind <= 2; ++kind) {
                for (float above : {200.0f, 40.0f, 10.0f}) {
                    for (int step = 0; step <= 96; ++step) {
                        for (int frame = 0; frame <= LeaderJumpRowOf(c).lastFrame; ++frame) {
                            for (int timer = 0; timer <= 1; ++timer) {
                                Actors[1].facing = facing;
                                const bool back = kind == 0, ahead = kind == 2;
                                KeyRightHeld = (facing == 0 && back) || (facing == 1 && ahead) ? 1 : 0;
                                KeyLeftHeld = (facing == 0 && ahead) || (facing == 1 && back) ? 1 : 0;
                                KeyUpHeld = 0;
                                ActorJumpZ[1] = -above;
                                PlayerJumpSpeed = -12 + 0.25 * step;
                                PlayerPose = frame;
                                PlayerFrameTimer = timer;
                                ActionFrames[1][size_t(frame)].operand2 = 128;   // as the frame's advance writes it
                                LeaderJump(c);
                                note();
                            }
                        }
                    }
                }
            }
        }
        KeyRightHeld = KeyLeftHeld = 0;
        ActorJumpZ[1] = -200;
        for (int step = 0; step <= 80; ++step) {
            KnockSpeedZ[1] = -10 + 0.25 * step;
            LeaderKnockDown(c);
            note();
        }
        ActorJumpZ[1] = 0;
        KnockSpeedZ[1] = 0;
        // Lying, played from the first frame on, knocked down and collapsed.
        FieldSubState = 0;
        for (int phase : {-1, 1}) {
            PlayerPose = 0;
            PlayerFrameTimer = 0;
            CollapsePhase = phase;
            for (int i = 0; i < 3 * (row.lyingLast + 1); ++i) {
                if (phase < 0) {
                    LeaderKnockDown(c);
                } else {
                    LeaderCollapse(c);
                }
                note();
            }
        }
        // The collapse's first phase, begun from any frame.
        FieldSubState = 1;
        CollapsePhase = 0;
        for (int p = 0; p <= 10; ++p) {
            PlayerPose = p;
            LeaderCollapse(c);
            note();
        }
        std::vector<NamedCut> cuts = CutsOf(t, row);
        for (const NamedCut& n : cuts) {
            if (n.cut.w == 0) continue;
            EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const PoseCut& d) { return SameCell(d, n.cut); }))
                << n.name << " at " << n.cut.x << "," << n.cut.y << " is never drawn";
        }
    }
}

}  // namespace
