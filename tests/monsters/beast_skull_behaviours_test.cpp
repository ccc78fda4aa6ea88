// The think rules of the beasts, insects, skulls, lost bodies and horses, their walks, the
// facing variants of their entries and the red horse's figure of eight.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "field/screens.h"
#include "monsters/behaviours_beasts.h"
#include "monsters/behaviours_skulls.h"
#include "think_fixture.h"

namespace {

using namespace game;
using KindBehaviours = thinktest::ThinkTest;

constexpr int kNoCheck = -1;
constexpr int kUntouched = 9;   // a target no behaviour sets

struct Case {
    const char* code;
    BehaviourProc think;
    int roll;
    float dx;
    float dy;
    const char* started;
    int state;
    int aims = kNoCheck;   // 1: the start chose a target, 0: it kept the old one
    int level = 0;
    int tint = 0xFFFFFF;
    float kindFactor = 1.0f;
    float z = 0;
    int floor = 0;
    int deepLine = -900;
    int element = 0;
    std::vector<float> more = {};
};

class KindRules : public thinktest::ThinkTest {
protected:
    void Check(const Case& c) {
        SCOPED_TRACE(testing::Message() << c.code << " roll " << c.roll << " at " << c.dx << " by " << c.dy);
        Mon(5).code = c.code;
        Mon(5).level = c.level;
        Mon(5).tint = c.tint;
        Mon(5).kindFactor = c.kindFactor;
        Mon(5).element = c.element;
        Mon(5).armor = 0;
        ActorZ[5] = c.z;
        FloorHeight[5] = c.floor;
        CurrentScreen().deepLine = c.deepLine;
        ActorTarget[5] = kUntouched;
        Leader(c.dx, c.dy);
        Hy(5, 1, 1000);
        EXPECT_EQ(Run(c.think, c.roll, c.more), c.started);
        EXPECT_EQ(Mon(5).state, c.state);
        if (c.aims != kNoCheck) {
            EXPECT_EQ(ActorTarget[5] != kUntouched, c.aims == 1);
        }
    }
};

TEST_F(KindRules, BeastsAndInsects) {
    const float coin0 = Draw(0, 2);
    const float coin1 = Draw(1, 2);
    const std::vector<Case> cases = {
        // The hopper walks only when both distances are large.
        {"zhop", HopperThink, 0, 300, 50, "", 1},
        {"zhop", HopperThink, 0, 101, 81, "reaction 3", 2},
        {"zhop", HopperThink, 10, 259, 139, "waz1", 5, 1},
        {"zhop", HopperThink, 11, 139, 59, "waz3", 5, 1},
        {"zhop", HopperThink, 11, 140, 0, "", 1},
        // The ant walks on 0 even next to the leader.
        {"zant", AntThink, 0, 0, 0, "reaction 3", 2},
        {"zant", AntThink, 10, 129, 29, "waz1", 5, 1},
        {"zant", AntThink, 10, 129, 30, "", 1},
        // The elk's approach is a busy motion; waz3 needs a level.
        {"zelk", ElkThink, 0, 211, 0, "reaction 3", 5},
        {"zelk", ElkThink, 0, 210, 50, "", 1},
        {"zelk", ElkThink, 10, 229, 79, "waz1", 5, 1},
        {"zelk", ElkThink, 11, 279, 129, "waz3", 5, 1, 11},
        {"zelk", ElkThink, 11, 279, 129, "", 1, kNoCheck, 0},
        // The roamer only moves, measured across, without a target choice.
        {"zshe", RoamerThink, 0, 199, 900, "ido1", 5, 0},
        {"zshe", RoamerThink, 0, 200, 0, "", 1},
        {"zshe", RoamerThink, 1, 299, 900, "ido2", 5, 0},
        {"zsco", ScorpionTankThink, 0, 0, 0, "reaction 3", 2},
        {"zsco", ScorpionTankThink, 10, 209, 49, "waz1", 5, 1},
        {"zsco", ScorpionTankThink, 10, 210, 0, "", 1},
        // The leaper wades in with walk 3 below the water line, else walk 4; waz2 from the surface.
        {"zwlp", LeaperThink, 0, 0, 0, "reaction 4", 2},
        {"zwlp", LeaperThink, 2, 0, 0, "reaction 3", 2, kNoCheck, 0, 0xFFFFFF, 1.0f, 50, 0, -10},
        {"zwlp", LeaperThink, 1, 0, 0, "reaction 4", 2, kNoCheck, 0, 0xFFFFFF, 1.0f, 10, 0, -10},
        {"zwlp", LeaperThink, 10, 219, 99, "waz1", 5, 1},
        {"zwlp", LeaperThink, 11, 299, 119, "waz2", 5, 1, 21},
        {"zwlp", LeaperThink, 11, 0, 0, "", 1, kNoCheck, 20},
        {"zwlp", LeaperThink, 11, 0, 0, "", 1, kNoCheck, 50, 0xFFFFFF, 1.0f, 5},
        // The scorpion attacks without a target choice.
        {"zscc", ScorpionThink, 2, 0, 0, "reaction 3", 2},
        {"zscc", ScorpionThink, 10, 209, 69, "waz1", 5, 0},
        // The iron myrmecoleo digs toward the leader from too far or too near.
        {"zmil", MyrmecoleoThink, 0, 200, 0, "", 1, kNoCheck, 0, 0x8888FF},
        {"zmil", MyrmecoleoThink, 0, 100, 0, "ido3", 2, 0, 0, 0x8888FF},
        {"zmil", MyrmecoleoThink, 0, 300, 0, "ido3", 2, 0, 0, 0x8888FF},
        {"zmil", MyrmecoleoThink, 0, 200, 0, "reaction 3", 2, kNoCheck, 0, 0xFFFFFF, 1.0f, 0, 0, -900, 0, {coin0}},
        {"zmil", MyrmecoleoThink, 0, 200, 0, "reaction 4", 2, kNoCheck, 0, 0xFFFFFF, 1.0f, 0, 0, -900, 0, {coin1}},
        {"zmil", MyrmecoleoThink, 10, 159, 39, "waz1", 5, 0},
        {"zmil", MyrmecoleoThink, 11, 299, 59, "waz3", 5, 0, 0, 0x8888FF},
        {"zmil", MyrmecoleoThink, 11, 249, 49, "", 1, kNoCheck, 0, 0xFFFFFF, 0.75f},
        {"zmil", MyrmecoleoThink, 11, 249, 49, "waz2", 5, 0, 0, 0xFFFFFF, 0.8f},
        {"zmos", MosquitoThink, 0, 0, 0, "reaction 3", 2},
        {"zmos", MosquitoThink, 10, 209, 119, "waz1", 5, 0},
        // The bee rises with its technique near its floor, else walks one of its two ways.
        {"zbee", BeeThink, 0, 0, 0, "ido1", 2, 0},
        {"zbee", BeeThink, 1, 0, 0, "reaction 3", 2, kNoCheck, 0, 0xFFFFFF, 1.0f, -20, 0, -900, 0, {coin0}},
        {"zbee", BeeThink, 1, 0, 0, "reaction 4", 2, kNoCheck, 0, 0xFFFFFF, 1.0f, -20, 0, -900, 0, {coin1}},
        {"zbee", BeeThink, 10, 219, 119, "waz1", 5, 1},
    };
    for (const Case& c : cases) Check(c);
}

TEST_F(KindRules, SkullsLostBodiesAndHorses) {
    const float coin0 = Draw(0, 2);
    const float coin1 = Draw(1, 2);
    const std::vector<Case> cases = {
        // The skull chimp swings at any distance, keeping its target.
        {"zskp", SkullChimpThink, 8, 900, 400, "waz1", 5, 0},
        {"zskp", SkullChimpThink, 9, 900, 400, "waz2", 5, 0},
        {"zskp", SkullChimpThink, 10, 0, 0, "", 1},
        // The lost body: one attack per colour, at any distance, with a target choice.
        {"zlos", LostBodyThink, 0, 900, 0, "ido1", 5, 0},
        {"zlos", LostBodyThink, 10, 900, 0, "waz1", 5, 1, 0, 0xFF8844},
        {"zlos", LostBodyThink, 10, 900, 0, "waz3", 5, 1, 0, 0x4488CC},
        {"zlos", LostBodyThink, 10, 900, 0, "waz2", 5, 1, 0, 0x66FF66},
        {"zlos", LostBodyThink, 10, 0, 0, "", 1, 0, 0, 0x123456},
        // The skull fighter's coin: "waz1" needs only one distance small.
        {"zskl", SkeletonThink, 10, 500, 10, "waz1", 5, 1, 0, 0xFFFFFF, 1.0f, 0, 0, -900, 0, {coin1}},
        {"zskl", SkeletonThink, 11, 500, 10, "", 1, kNoCheck, 0, 0xFFFFFF, 1.0f, 0, 0, -900, 0, {coin0}},
        {"zskl", SkeletonThink, 10, 149, 49, "waz1b", 5, 1, 0, 0xFFFFFF, 1.0f, 0, 0, -900, 0, {coin0}},
        {"zskl", SkeletonThink, 0, 201, 0, "reaction 3", 2},
        {"zskl", SkeletonThink, 2, 200, 60, "", 1},
        {"zskl", SkeletonThink, 15, 199, 79, "waz2", 5, 1, 11},
        {"zskl", SkeletonThink, 15, 199, 79, "", 1, kNoCheck, 10},
        {"zskl", SkeletonThink, 16, 199, 79, "waz4", 5, 1, 33},
        {"zskl", SkeletonThink, 16, 199, 79, "", 1, kNoCheck, 32},
        // Horses attack by their element.
        {"zsea", HorseThink, 10, 400, 0, "", 1, kNoCheck, 0, 0xFFFFFF, 1.0f, 0, 0, -900, 2},
        {"zsea", HorseThink, 10, 299, 119, "waz1", 5, 1, 0, 0xFFFFFF, 1.0f, 0, 0, -900, 2},
        {"zsea", HorseThink, 10, 400, 40, "waz2", 5, 1, 0, 0xFFFFFF, 1.0f, 0, 0, -900, 4},
        {"zsea", HorseThink, 10, 0, 0, "", 1, kNoCheck, 0, 0xFFFFFF, 1.0f, 0, 0, -900, 1},
        {"zseab", RedHorseThink, 10, 900, 400, "waz1", 5, 1},
        {"zseab", RedHorseThink, 9, 0, 0, "", 1},
    };
    for (const Case& c : cases) Check(c);
}

TEST_F(KindBehaviours, WalksEndByTheirOwnRules) {
    struct WalkCase {
        const char* code;
        BehaviourProc walk;
        int endRoll;
        int w;
        int moveMode;
        float z;
        float dx;
        int state;
        const char* started;
    } cases[] = {
        {"zant", AntWalk, 100, 5, 1, 0, 300, 2, ""},
        {"zant", AntWalk, 100, 0, 1, 0, 300, 1, "stance"},
        {"zant", AntWalk, 100, 5, 0, 0, 300, 1, "stance"},
        {"zsco", ScorpionTankWalk, 100, 5, -1, 0, 300, 2, ""},
        {"zscc", ScorpionWalk, 64, 5, -1, 0, 300, 1, "stance"},
        {"zscc", ScorpionWalk, 64, 0, 1, 0, 300, 1, "stance"},
        {"zmil", MyrmecoleoWalk, 50, 0, 1, 0, 300, 1, "stance"},
        {"zbee", BeeWalk, 70, 0, 1, 0, 300, 1, "stance"},
        // The leaper lands in its stance below height 0 and with its reaction 5 above it.
        {"zwlp", LeaperWalk, 100, 5, 0, 10, 300, 1, "stance"},
        {"zwlp", LeaperWalk, 100, 5, 0, 0, 300, 1, "reaction 5"},
        // The mosquito's walk ends in its dive, without a stance.
        {"zmos", MosquitoWalk, 100, 5, 0, 0, 300, 5, "ido2"},
        {"zmos", MosquitoWalk, 100, 5, 1, 0, 300, 2, ""},
        // The skeleton stops next to the leader.
        {"zskl", SkeletonWalk, 500, 5, 1, 0, 300, 2, ""},
        {"zskl", SkeletonWalk, 500, 5, 1, 0, 99, 1, "stance"},
        {"zskl", SkeletonWalk, 500, 5, 0, 0, 300, 1, "stance"},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " w " << c.w << " move " << c.moveMode);
        Mon(5).code = c.code;
        Mon(5).state = 2;
        ActorZ[5] = c.z;
        ActorMoveMode[5] = c.moveMode;
        Leader(c.dx, 0);
        CallTrace.clear();
        base::ScriptRandom({Draw(c.w, c.endRoll)});
        c.walk(5);
        EXPECT_EQ(Mon(5).state, c.state);
        std::string started = Started();
        for (const std::string& call : CallTrace) {
            if (call == "StartActorStance 5") started = "stance";
        }
        EXPECT_EQ(started, c.started);
        if (c.state == 1) {
            EXPECT_EQ(ActorMoveMode[5], 0);
        }
    }
}

TEST_F(KindBehaviours, EntriesFaceTheLeaderOnlyInTheirStates) {
    struct FaceCase {
        const char* code;
        BehaviourProc act;
        int state;
        bool turns;
    } cases[] = {
        {"zskp", SkullChimpAct, 1, true},  {"zskp", SkullChimpAct, 2, false}, {"zskp", SkullChimpAct, 5, false},
        {"zskl", SkeletonAct, 2, true},    {"zskl", SkeletonAct, 5, false},   {"zskl", SkeletonAct, 43, false},
        // "state <= 2" holds for a dying horse (-1) too.
        {"zsea", HorseAct, 1, true},       {"zsea", HorseAct, -1, true},      {"zseab", RedHorseAct, 5, false},
        {"zsea", HorseAct, 43, false},
        {"zlos", LostBodyAct, 5, true},    {"zbee", BeeAct, 5, true},         {"zmil", MyrmecoleoAct, 5, false},
        {"zmil", MyrmecoleoAct, 1, true},   // its think faces before the roll
    };
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " state " << c.state);
        Mon(5).code = c.code;
        Mon(5).state = c.state;
        Mon(5).actionRange = 1000;
        Mon(5).facing = 0;
        Hy(5, 1, 1000);
        Mon(5).frame = 1;
        ActorX[1] = ActorX[5] - 50;
        base::ScriptRandom({0.999f, 0.999f});
        c.act(5);
        EXPECT_EQ(Mon(5).facing, c.turns ? 1 : 0);
    }
}

TEST_F(KindBehaviours, TheRedHorseHoversInAFigureOfEightWhileIdle) {
    Mon(5).code = "zseab";
    Mon(5).actionRange = 1000;
    SpawnSpeedX[5] = 0;
    Leader(300, 0);
    base::SeedRandom(11);
    float maxStep = 0;
    for (int f = 1; f <= 165; ++f) {
        Mon(5).state = 1;
        const float x = ActorX[5];
        const float y = ActorY[5];
        RedHorseThink(5);
        maxStep = std::max({maxStep, std::fabs(ActorX[5] - x), std::fabs(ActorY[5] - y)});
        if (f == 1) {
            // The first step: phase 3.14159 / 82, steps 4 sin(2 phase) and 4 sin(phase) rounded.
            EXPECT_FLOAT_EQ(SpawnSpeedX[5], kRedHorsePhaseStep);
        }
        if (f == 164) {
            EXPECT_GT(SpawnSpeedX[5], 6.2f);
        }
    }
    EXPECT_EQ(SpawnSpeedX[5], 0.0f);   // the 165th think starts the turn again
    EXPECT_LE(maxStep, 4.0f);
    EXPECT_GT(maxStep, 0.0f);
    // While paused the horse neither rolls nor hovers.
    FieldSubState = 1;
    const float x = ActorX[5];
    RedHorseThink(5);
    EXPECT_EQ(ActorX[5], x);
    EXPECT_EQ(SpawnSpeedX[5], 0.0f);
    FieldSubState = 0;
}

}  // namespace
