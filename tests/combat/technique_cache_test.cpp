// Technique caches and the starters: section headings, the base attack tables, what the cache
// loader keeps and skips, and what a start copies, clears and names.
#include <gtest/gtest.h>

#include <string>

#include "base/game_error.h"
#include "base/random.h"
#include "combat/technique_cache.h"
#include "combat/technique_files.h"
#include "combat/technique_loading.h"
#include "combat/technique_start.h"
#include "combat_fixture.h"
#include "monsters/motion_step.h"
#include "party/actors.h"
#include "party/companion.h"
#include "party/companion_motion.h"
#include "party/leader_action.h"

namespace {

using namespace game;

class TechniqueCache : public combattest::CombatTest {
protected:
    void Load(int row, const std::string& name, int kind, int subRow = 0) {
        int r = row, k = kind, s = subRow;
        LoadTechniqueCache(r, name, k, s);
        lastRow = r;
        lastKind = k;
        lastSubRow = s;
    }
    int lastRow = 0, lastKind = 0, lastSubRow = 0;
};

std::string Dam(int duration, const std::string& name) {
    return "DAM,-5,40,-15,15,-70,0," + std::to_string(duration) + ",9,0,0,1,1.25,2,3,0,\"" + name + "\"\n";
}

TEST_F(TechniqueCache, AttackSectionsFillBaseRowsAndStartWithFreshNames) {
    WriteTechnique("tiawaz10", "#,1\nHY,0,128,64,64,-32,-64,3,0,0\n" + Dam(4, "a1") + "END\n"
                               "#,3\nHY,0,128,64,64,-32,-64,2,0,0\nWAV,\"swing1\"\n" + Dam(5, "a3") +
                               "HY,64,128,64,64,-32,-64,2,0,0\n" + Dam(7, "a3b") + "END\n");
    BaseAttackName[3][3] = "kept";
    Load(1, "tiawaz10", kCacheLeaderAttacks);
    EXPECT_EQ(lastRow, 3);
    EXPECT_EQ(BaseAttackIndex[3], 3);
    EXPECT_EQ(BaseAttackDuration[3][1], 5);
    EXPECT_EQ(BaseAttackDuration[3][2], 7);
    EXPECT_EQ(BaseAttackName[3][1], "a3");   // as read
    EXPECT_EQ(BaseAttackName[1][1], "a1");
    EXPECT_FLOAT_EQ(BaseAttackFactor[3][2], 1.25f);
    const int opcodes[] = {kOpHY, kOpWAV, kOpDAM, kOpHY, kOpDAM, kOpEND, kOpEmpty};
    for (int s = 1; s <= 7; ++s) EXPECT_EQ(CachedAttackFrames[3][s].opcode, opcodes[s - 1]) << s;

    ActionFrames[1][150].opcode = kOpWAV;   // cleared by the start (1..200)
    LoadCounter = 7;
    StartPlayerAttack(3);
    EXPECT_EQ(LoadCounter, 8);
    EXPECT_EQ(PlayerPose, 1);
    EXPECT_EQ(PlayerFrameTimer, 0);
    EXPECT_EQ(AttackIndex[1], 0);
    EXPECT_EQ(ActionFrames[1][2].text1, "swing1");
    EXPECT_EQ(ActionFrames[1][5].opcode, kOpDAM);
    EXPECT_EQ(ActionFrames[1][6].opcode, kOpEND);
    EXPECT_EQ(ActionFrames[1][150].opcode, kOpEmpty);
    EXPECT_EQ(AttackDuration[1][1], 5);
    EXPECT_EQ(AttackDuration[1][2], 7);
    EXPECT_EQ(AttackName[1][1], "a3 1 8");
    EXPECT_EQ(AttackName[1][2], "a3b 1 8");
    EXPECT_EQ(AttackName[1][3], "kept 1 8");   // all ten are copied
    StartPlayerAttack(3);
    EXPECT_EQ(AttackName[1][1], "a3 1 9");
}

TEST_F(TechniqueCache, JumpSectionsGoToBaseRowsEightOn) {
    WriteTechnique("tiawazJ", "#,J2\nHY,0,0,64,64,-32,-64,2,-20,0\n" + Dam(3, "j2") + "END\n");
    Load(1, "tiawazJ", kCacheLeaderJumpAttacks);
    EXPECT_EQ(BaseAttackName[9][1], "j2");
    EXPECT_EQ(BaseAttackIndex[9], 2);
    StartPlayerJumpAttack(2);
    EXPECT_EQ(ActionFrames[1][1].operand7, -20);
    EXPECT_EQ(AttackName[1][1], "j2 1 1");
}

TEST_F(TechniqueCache, OneMonsterPoseFileFillsTheStanceAndTheReactions) {
    WriteTechnique("zgobPOSE", "#,Zkam1\nHY,0,0,64,64,-32,-64,8,0,0\nHY,64,0,64,64,-32,-64,8,0,0\nRET,0,0\n"
                               "#,Zdam1\nHY,0,192,64,64,-32,-64,6,0,0\nEND\n");
    Load(7 - 5, "zgobPOSE", kCacheReactions);
    EXPECT_EQ(lastKind, kCacheReactions);   // the last heading's choice
    EXPECT_EQ(lastSubRow, kReactionDamage);
    EXPECT_EQ(CachedStanceFrames[2][3].opcode, kOpRET);
    EXPECT_EQ(CachedReactionFrames[2][0][1].operand4, 192);
    EXPECT_EQ(CachedReactionFrames[2][0][2].opcode, kOpEND);

    StartActorStance(7);
    EXPECT_EQ(ActionFrames[7][2].operand3, 64);
    EXPECT_EQ(ActionFrames[7][3].opcode, kOpRET);
    EXPECT_EQ(Actors[7].frame, 1);
    StartActorReaction(7, kReactionDamage);
    EXPECT_EQ(ActionFrames[7][1].operand4, 192);
    EXPECT_EQ(ActionFrames[7][2].opcode, kOpEND);
    EXPECT_EQ(ActionFrames[7][3].opcode, kOpEmpty);
}

TEST_F(TechniqueCache, WhatTheCacheLoaderKeepsAndSkips) {
    // MOVB keeps its sentinel; LOCK and its operands are skipped; a DAM in a reaction file is
    // skipped with its operands; WAZAEND ends like END; an unlisted heading clears and refills.
    WriteTechnique("zogrdam1", "HY,0,0,64,64,-32,-64,4,0,0\nMOVB,6,999,0,3\nLOCK,10,0,-20\n" + Dam(3, "no") +
                               "#,Zzzz\nHY,0,64,64,64,-32,-64,4,0,0\nZAN,3\nWAZAEND,1\n");
    Load(0, "zogrdam1", kCacheReactions, kReactionDamage);
    const auto& f = CachedReactionFrames[0][0];
    EXPECT_EQ(f[1].operand4, 64);   // the unlisted heading restarted the section
    EXPECT_EQ(f[2].opcode, kOpZAN);
    EXPECT_EQ(f[2].operand3, 3);
    EXPECT_EQ(f[3].opcode, kOpEND);
    EXPECT_EQ(f[4].opcode, kOpEmpty);

    WriteTechnique("zogrido1", "HY,0,0,64,64,-32,-64,4,0,0\nMOVB,6,999,0,3\nLOCK,10,0,-20\nEND\n");
    Load(0, "zogrido1", kCacheReactions, kReactionMove);
    const auto& g = CachedReactionFrames[0][kReactionMove];
    EXPECT_EQ(g[2].opcode, kOpMOVB);
    EXPECT_EQ(g[2].operand3, 999);
    EXPECT_EQ(g[2].duration, 6);
    EXPECT_EQ(g[2].operand2, 3);
    EXPECT_EQ(g[3].opcode, kOpEND);   // no grab step
}

// A cache file that opens is loaded as it stands, even with nothing to store: the section it is
// read into is cleared, so a monster spawned into a slot never plays the reaction of the monster
// that held the slot before. The file is named; the monster that then takes the reaction ends it
// at once and goes back to its stance instead of running empty steps for ever.
TEST_F(TechniqueCache, AFileWithoutStepsClearsTheSlotsReactionAndTheMonsterGoesBackToItsStance) {
    struct Case {
        const char* text;
        const char* why;
    } cases[] = {
        {"", "the file is empty"},
        {"  \r\n", "the file is empty"},
        {"WY,1,0,0,0,0,4\nWY,2,0,0,0,0,4\n", "no step keyword"},
        {"LOCK,10,0,-20\nTAOSU\n", "no step keyword"},   // keywords the caches skip
        {"HY\n", ""},   // a step keyword cut short: named at its line, the section left empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ResetTechniqueFilesState();   // each case names the same file
        // The monster that held slot 7 before: its stance and its damage reaction.
        WriteTechnique("zgobPOSE", "#,Zkam1\nHY,0,0,64,64,-32,-64,8,0,0\nHY,64,0,64,64,-32,-64,8,0,0\nRET,0,0\n"
                                   "#,Zdam1\nHY,0,192,64,64,-32,-64,6,0,0\nHY,64,192,64,64,-32,-64,6,0,0\nEND\n");
        Load(7 - 5, "zgobPOSE", kCacheReactions);
        ASSERT_EQ(CachedReactionFrames[2][kReactionDamage][3].opcode, kOpEND);
        // The new monster's damage reaction holds no step.
        WriteTechnique("zbatdam1", c.text);
        testing::internal::CaptureStderr();
        Load(7 - 5, "zbatdam1", kCacheReactions, kReactionDamage);
        const std::string err = testing::internal::GetCapturedStderr();
        if (*c.why != '\0') {
            EXPECT_EQ(err, std::string("error: data\\stk\\zbatdam1.qln: ") + c.why +
                               "; slot 7's damage reaction is left without steps\n");
        } else {
            EXPECT_NE(err.find("error: data\\stk\\zbatdam1.qln line 1: "), std::string::npos) << err;
        }
        for (int k = 1; k <= kReactionCacheSteps; ++k) {
            EXPECT_EQ(CachedReactionFrames[2][kReactionDamage][k].opcode, kOpEmpty) << k;
        }
        EXPECT_EQ(CachedStanceFrames[2][3].opcode, kOpRET);   // another section: kept

        // Hit, the monster takes the empty reaction: an empty cell for one frame, then the END.
        Actors[7].hp = 30;
        Actors[7].state = 41;
        StartActorReaction(7, kReactionDamage);
        EXPECT_EQ(ActionFrames[7][1].opcode, kOpHY);
        EXPECT_EQ(ActionFrames[7][1].operand1, 0);   // no size: nothing is drawn
        EXPECT_EQ(ActionFrames[7][1].operand7, 0);   // no lift
        MonsterMotionStep(7);
        MonsterMotionStep(7);
        EXPECT_EQ(Actors[7].state, 1);   // back to standing, its stance running
        EXPECT_EQ(ActionFrames[7][2].operand3, 64);
        EXPECT_EQ(ActionFrames[7][3].opcode, kOpRET);
        EXPECT_EQ(MonsterPassesCut, 0);
    }
}

// A stance without steps holds the monster on an empty cell: it neither runs empty steps nor ends
// (an END would start the same stance again every frame and reset what the monster does).
TEST_F(TechniqueCache, AStanceWithoutStepsHoldsTheMonsterStill) {
    WriteTechnique("zbatkam1", "WY,3,0,5,0,0,4\n");
    testing::internal::CaptureStderr();
    Load(8 - 5, "zbatkam1", kCacheStances);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no step keyword"), std::string::npos);
    Actors[8].hp = 30;
    Actors[8].state = 5;
    StartActorStance(8);
    for (int frame = 0; frame < 5; ++frame) MonsterMotionStep(8);
    EXPECT_EQ(Actors[8].state, 5);
    EXPECT_EQ(Actors[8].frame, 1);
    EXPECT_EQ(ActionFrames[8][1].opcode, kOpHY);
    EXPECT_EQ(ActionFrames[8][2].opcode, kOpSTOP);
    EXPECT_EQ(SecondarySteps[8][1].tag, 3);   // the file's track record is the stance's
    EXPECT_EQ(SecondarySteps[8][1].offsetX, 5);
    EXPECT_EQ(MonsterPassesCut, 0);
}

// The companion's motions end the same way, through its own interpreter.
TEST_F(TechniqueCache, TheCompanionGoesBackToItsStanceFromAMotionWithoutSteps) {
    WriteTechnique("zinuPOSE", "#,Zkam1\nHY,0,0,64,64,-32,-64,8,0,0\nRET,0,0\n");
    WriteTechnique("zinuOTM", "#,Zwin1\n");
    Load(kCompanionCacheRow, "zinuPOSE", kCacheStances);
    testing::internal::CaptureStderr();
    Load(4, "zinuOTM", kCacheCompanionMotions);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no step keyword"), std::string::npos);
    for (auto start : {+[] { StartCompanionMotion(5); }, +[] { StartActorReaction(4, kReactionDown); }}) {
        Actors[4].hp = 30;
        Actors[4].state = kCompanionBusy;
        start();
        CompanionMotionStep();
        CompanionMotionStep();
        EXPECT_EQ(Actors[4].state, kCompanionIdle);
        EXPECT_EQ(ActionFrames[4][2].opcode, kOpRET);   // the stance
    }
}

// REN takes a step in every row of the caches, a monster's too; ITM takes one in the caches.
TEST_F(TechniqueCache, RenAndItmAreStepsInTheCaches) {
    for (const char* text : {"REN\nWY,1,0,0,0,0,4\n", "#,Zkam1\nITM\n"}) {
        SCOPED_TRACE(text);
        ResetTechniqueFilesState();
        WriteTechnique("zgobkam1", text);
        testing::internal::CaptureStderr();
        Load(2, "zgobkam1", kCacheStances);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_NE(CachedStanceFrames[2][1].opcode, kOpEmpty);
    }
}

TEST_F(TechniqueCache, ASectionLongerThanItsRowEndsTheLoad) {
    std::string text = "#,1\n";
    for (int s = 1; s <= 81; ++s) text += "HY,0,0,64,64,-32,-64,1,0,0\n";
    text += "#,2\nHY,0,0,64,64,-32,-64,1,0,0\n";
    WriteTechnique("laswaz10", text);
    CachedAttackFrames[2][1].opcode = kOpWAV;
    testing::internal::CaptureStderr();
    Load(1, "laswaz10", kCacheLeaderAttacks);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("laswaz10.qln line 82"), std::string::npos);
    EXPECT_EQ(CachedAttackFrames[1][80].opcode, kOpHY);
    EXPECT_EQ(CachedAttackFrames[2][1].opcode, kOpWAV);   // section "2" was never reached
}

TEST_F(TechniqueCache, StartsClearOnlyTheirRangeAndChooseVoices) {
    // A reaction started over a technique of 120 steps: 1..80 are cleared and refilled.
    for (int s = 1; s <= 120; ++s) ActionFrames[6][s] = ActionFrameRecord{.opcode = kOpHY, .duration = 9, .text1 = {}, .text2 = {}, .text3 = {}};
    WriteTechnique("zgobdam1", "HY,0,0,64,64,-32,-64,4,0,0\nVOI,\"v1\",\"v2\",\"v3\"\nEND\n");
    Load(1, "zgobdam1", kCacheReactions, kReactionDamage);
    WriteTechnique("zgobkam1", "HY,0,0,64,64,-32,-64,4,0,0\nVOI,\"s1\",\"s2\",\"s3\"\nRET,0,0\n");
    Load(1, "zgobkam1", kCacheStances);
    base::ScriptRandom({0.9f});
    StartActorReaction(6, kReactionDamage);
    EXPECT_EQ(ActionFrames[6][2].text1, "v3");
    EXPECT_EQ(ActionFrames[6][4].opcode, kOpEmpty);
    EXPECT_EQ(ActionFrames[6][80].opcode, kOpEmpty);
    EXPECT_EQ(ActionFrames[6][81].opcode, kOpHY);
    EXPECT_EQ(ActionFrames[6][120].duration, 9);
    base::ScriptRandom({0.9f});
    StartActorStance(6);
    EXPECT_EQ(ActionFrames[6][2].text1, "s1");   // a stance always uses the first voice
    EXPECT_EQ(base::RandomDrawCount(), 0);

    // Never loaded: nothing to copy; the motion is an empty cell and its end.
    ActionFrames[4][3].opcode = kOpWAV;
    StartCompanionMotion(7);
    EXPECT_EQ(ActionFrames[4][1].opcode, kOpHY);
    EXPECT_EQ(ActionFrames[4][2].opcode, kOpEND);
    EXPECT_EQ(ActionFrames[4][3].opcode, kOpEmpty);

    for (auto start : {+[] { StartPlayerAttack(0); }, +[] { StartPlayerAttack(8); }, +[] { StartPlayerPose(17); },
                       +[] { StartActorReaction(3, 0); }, +[] { StartActorReaction(5, 6); },
                       +[] { StartActorStance(11); }, +[] { StartCompanionMotion(8); },
                       +[] { StartPlayerJumpAttack(8); }}) {
        EXPECT_THROW(start(), base::GameError);
    }
}

TEST_F(TechniqueCache, TheCompanionAndTheLeaderPoses) {
    WriteTechnique("zinuPOSE", "#,Zkam1\nHY,0,0,64,64,-32,-64,8,0,0\nRET,0,0\n#,Zmis1\nHY,0,320,64,64,-32,-64,3,0,0\nEND\n");
    WriteTechnique("zinuOTM", "#,Zwin1\nHY,0,320,64,64,-32,-64,30,0,0\nEND\n");
    Load(kCompanionCacheRow, "zinuPOSE", kCacheStances);
    Load(4, "zinuOTM", kCacheCompanionMotions);
    StartActorReaction(4, kReactionEvade);
    EXPECT_EQ(ActionFrames[4][1].operand4, 320);
    StartCompanionMotion(5);
    EXPECT_EQ(ActionFrames[4][1].duration, 30);

    WriteTechnique("tiaPOSE", "#,Mlvup\nHY,0,320,64,64,-32,-64,40,0,0\nITM\nEND\nWY,0,0,3,-2,0,5\n");
    Load(1, "tiaPOSE", kCacheLeaderPoses);
    EXPECT_EQ(lastRow, 15);
    StartPlayerPose(15);
    EXPECT_EQ(ActionFrames[1][2].opcode, kOpITM);   // ITM takes a step in the caches
    EXPECT_EQ(SecondarySteps[1][1].offsetX, 3);
    EXPECT_EQ(SecondaryStepPos[1], 1);
}

}  // namespace
