// The skull wraith, griffon, udjat and hippogriff think tables and entries, and the combo chains
// of the characters' doubles, including their start at placement.
#include <gtest/gtest.h>

#include <string>

#include "monsters/behaviours_wraiths.h"
#include "monsters/follow_ups.h"
#include "monsters/kind_table.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "kind_fixture.h"

namespace {

using namespace game;
using kindtest::KindTest;

class WraithTest : public KindTest {};

TEST_F(WraithTest, OnlyAFightingZwraWraithAttacks) {
    Leader(100, 100);
    EXPECT_EQ(Think(SkullWraithThink, "zwra", "zwrb", 0), "ido1");
    EXPECT_EQ(Mon(5).state, 2);
    for (int r : {5, 10, 11}) {
        EXPECT_EQ(Think(SkullWraithThink, "zwra", "zwrb", r, {0.1f}), "") << r;
    }
    EXPECT_EQ(Think(SkullWraithThink, "zwra", "zwra", 5, {0.1f}), "waz1");
    EXPECT_EQ(Think(SkullWraithThink, "zwra", "zwra", 5, {0.6f}), "");
    EXPECT_EQ(Think(SkullWraithThink, "zwra", "zwra", 10), "waz3");
    EXPECT_EQ(Think(SkullWraithThink, "zwra", "zwra", 11), "waz4");
    Leader(280, 100);
    EXPECT_EQ(Think(SkullWraithThink, "zwra", "zwra", 11), "");
    // A scripted wraith never rolls.
    Mon(5).maxHp = 0;
    EXPECT_EQ(Think(SkullWraithThink, "zwra", "zwrb", 0), "");
    EXPECT_EQ(base::RandomDrawCount(), 0);
}

TEST_F(WraithTest, TheGriffonsRules) {
    struct Case {
        int roll;
        float dx;
        float dy;
        std::vector<float> draws;
        const char* started;
        int draws_made;
    } cases[] = {
        {0, 500, 300, {}, "reaction 3", -1},
        {5, 10, 10, {0.1f}, "ido3", -1},   // a movement motion draws its own destination
        {5, 10, 10, {0.9f, 0.1f}, "ido4", -1},
        {5, 10, 10, {0.9f, 0.9f}, "", 3},
        {10, 249, 179, {0.1f}, "waz1", 2},            // keeps its target: no choice drawn
        {10, 250, 179, {0.1f, 0.9f}, "waz1b", 3},     // the same draw, then the target choice
        {10, 250, 179, {0.9f}, "", 2},
        {10, 320, 10, {0.1f}, "", 2},
        {11, 179, 149, {0.1f, 0.9f}, "waz2", 3},
    };
    CompanionKind = 1;
    ActorX[4] = 2000;
    for (const Case& c : cases) {
        Leader(c.dx, c.dy);
        EXPECT_EQ(Think(GriffonThink, "zgri", "zgri", c.roll, c.draws), c.started) << c.roll << " " << c.dx;
        if (c.draws_made >= 0) {
            EXPECT_EQ(base::RandomDrawCount(), c.draws_made) << c.roll << " " << c.dx;
        }
    }
}

TEST_F(WraithTest, AWalkingGriffonKeepsThinking) {
    Mon(5).code = "zgri";
    Mon(5).subCode = "zgri";
    Mon(5).actionRange = 110;
    Mon(5).state = 2;
    Leader(100, 50);
    base::ScriptRandom({DrawOf(11, 110), 0.1f});
    CallTrace.clear();
    GriffonAct(5);
    EXPECT_EQ(Started("zgri"), "waz2");
    EXPECT_EQ(Mon(5).state, 5);
}

TEST_F(WraithTest, TheUdjatsRulesAndItsCatchAllStep) {
    Leader(100, 59);
    EXPECT_EQ(Think(UdjatThink, "zvge", "zvge", 5, {0.1f}), "reaction 3");
    EXPECT_EQ(Mon(5).state, 5);
    EXPECT_EQ(Think(UdjatThink, "zvge", "zvge", 5, {0.6f}), "");
    EXPECT_EQ(Think(UdjatThink, "zvge", "zvge", 11), "waz2");
    Leader(300, 200);
    EXPECT_EQ(Think(UdjatThink, "zvge", "zvge", 11), "");
    EXPECT_EQ(Think(UdjatThink, "zvge", "zvge", 10), "waz1");
    // Hurt, it still steps its motion.
    Hy(5, 1, 1000);
    Mon(5).frame = 1;
    Mon(5).frameTicks = 0;
    Mon(5).state = 40;
    UdjatAct(5);
    EXPECT_EQ(Mon(5).frameTicks, 1);
}

TEST_F(WraithTest, TheHippogriffsEitherWindowAndItsFacing) {
    Mon(5).actionRange = 40;
    struct Case {
        int roll;
        float dx;
        float dy;
        const char* started;
    } cases[] = {
        {1, -400, 59, "waz2"}, {1, -400, 100, ""}, {1, 299, 100, "waz2"}, {3, 151, 0, "ido1"}, {3, 150, 60, ""},
        {2, 99, 59, "waz1"},   {5, 249, 199, "waz3"},
    };
    for (const Case& c : cases) {
        Leader(c.dx, c.dy);
        ActorTarget[5] = 4;
        EXPECT_EQ(Think(HippogriffThink, "zhip", "zhip", c.roll, {0.1f}), c.started) << c.roll << " " << c.dx;
        if (c.roll == 1) {
            EXPECT_EQ(ActorTarget[5], 1) << "roll 1 always aims at the leader";
        }
    }
    // The think turns it (a tie faces 0); busy, the entry leaves its facing alone.
    Leader(-10, 0);
    Think(HippogriffThink, "zhip", "zhip", 30);
    EXPECT_EQ(Mon(5).facing, 1);
    Mon(5).state = 5;
    Leader(50, 0);
    HippogriffAct(5);
    EXPECT_EQ(Mon(5).facing, 1);
}

TEST_F(WraithTest, EachChainRunsThroughItsStages) {
    struct Step {
        float draw;   // the REN step's one-in-two draw is 0; stage 3 draws again
        const char* loaded;
        float stage;
    };
    struct Chain {
        const char* code;
        void (*chain)(int);
        std::vector<Step> steps;
    } chains[] = {
        {"tia", TialComboChain, {{0, "tiawaz2", 2}, {0, "tiawaz3", 3}, {0.1f, "tiawaz1", 4}, {0, "tiawaz2b", 5},
                                 {0, "tiawaz7b", 0}}},
        {"mor", MoriComboChain, {{0, "morwaz1b", 2}, {0, "morwaz3", 3}, {0.6f, "morwaz14b", 0}}},
        {"cro", CrowComboChain, {{0, "crowaz1c", 2}, {0, "crowaz3", 3}, {0.9f, "crowaztomc", 0}}},
        {"cro", CrowComboChain, {{0, "crowaz1c", 2}, {0, "crowaz3", 3}, {0.3f, "crowaz1c", 0}}},
        {"cro", CrowComboChain, {{0, "crowaz1c", 2}, {0, "crowaz3", 3}, {0.0f, "crowaz3e", 4},
                                 {0, "crowaz7b", 5}, {0, "crowazDS2", 0}, {0, "", 0}}},
    };
    for (const Chain& c : chains) {
        Mon(5).code = c.code;
        Mon(5).state = 5;
        MonWorkA[5] = 1;
        for (const Step& s : c.steps) {
            CallTrace.clear();
            base::ScriptRandom({s.draw});
            c.chain(5);
            EXPECT_EQ(Started(c.code), std::string(s.loaded).empty() ? "" : std::string(s.loaded).substr(3))
                << c.code << " " << s.loaded;
            EXPECT_EQ(MonWorkA[5], s.stage) << c.code << " " << s.loaded;
            EXPECT_EQ(Mon(5).state, 5) << "the state is not changed";
        }
    }
    // Any stage value other than 1..5 does nothing.
    for (float stage : {0.0f, 2.5f, 6.0f, -1.0f}) {
        MonWorkA[5] = stage;
        CallTrace.clear();
        TialComboChain(5);
        EXPECT_EQ(Started("tia"), "");
        EXPECT_EQ(MonWorkA[5], stage);
    }
}

TEST_F(WraithTest, ADoublePlacedInAMonsterSlotStartsItsChainAtTheFirstStage) {
    MonsterKindRecord& k = MonsterKinds[3];
    k.name = "ティア";
    k.code = "tia";
    k.subCode = "tia";
    k.weaponCode = "W000";
    k.kindFactor = 1.0f;
    k.moveFactor = 1.0f;
    MonWorkA[6] = 0;   // left by the slot's last monster
    SetupScriptedActor(6, 3);
    EXPECT_EQ(MonWorkA[6], 1);
    // Its first REN step that passes the draw loads the first technique of the combo.
    base::ScriptRandom({0.1f});
    CallTrace.clear();
    RunRenStep(6);
    bool loaded = false;
    for (const std::string& c : CallTrace) loaded = loaded || c == "LoadActorTechnique 6 tiawaz2";
    EXPECT_TRUE(loaded);
    // Another monster's work value is left as the slot held it.
    k.code = "zgri";
    MonWorkA[6] = 3.5f;
    SetupScriptedActor(6, 3);
    EXPECT_EQ(MonWorkA[6], 3.5f);
    // A manta placed where a red horse kept its home position starts its bob afresh.
    k.code = "zman";
    MonWorkA[6] = 512;
    MonWorkB[6] = 300;
    SetupScriptedActor(6, 3);
    EXPECT_EQ(MonWorkA[6], 1);
    EXPECT_EQ(MonWorkB[6], 0);
}

}  // namespace
