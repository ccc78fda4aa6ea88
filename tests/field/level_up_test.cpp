// Kills, experience and level-ups: the shares of the leader and the companion, the pending
// flags, Points and the story counter, the day phase every 26th kill, and the rolls of a
// level-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/game_error.h"
#include "base/random.h"
#include "combat/technique_cache.h"
#include "combat/technique_files.h"
#include "combat/technique_start.h"
#include "field/level_up.h"
#include "field/map_sets.h"
#include "field/screen_edges.h"
#include "field/screens.h"
#include "media/tint.h"
#include "nav_fixture.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "party/party_records.h"
#include "persist/game_state_file.h"
#include "script/event_script.h"

namespace {

using namespace game;

// Gives leader record 8 and companion record 3 a threshold of 1000, far above what the kills here
// pay, so a level-up becomes pending only where a test lowers it.
class LevelUpTest : public navtest::NavTest {
protected:
    void SetUp() override {
        NavTest::SetUp();
        CurrentCharacter = 8;
        Characters[8].nextExp = 1000;
        Companions[3].nextExp = 1000;
    }
    // Sets just what a kill pays out and who struck last: 1 is the leader, 4 the companion, and
    // any other slot earns neither of them experience. Hit points are left alone, since AwardKill
    // is called directly.
    static void Monster(int slot, int expValue, int pointsValue, int lastAttacker) {
        Actors[static_cast<size_t>(slot)].expValue = expValue;
        Actors[static_cast<size_t>(slot)].pointsValue = pointsValue;
        LastAttacker[static_cast<size_t>(slot)] = lastAttacker;
    }
};

// The striker gets the full value and the other 0.4 of it, rounded to the nearest whole number: 7
// gives 2.8, so 3. Entry 10 in cell B stops the leader's experience only; the kill still counts
// and the companion's share is unchanged.
TEST_F(LevelUpTest, ExperienceGoesToTheStrikerAndAShareToTheOther) {
    struct Case {
        int expValue, attacker, companionKind, equipB;
        int leaderExp, companionExp, leaderKills, companionKills;
    } cases[] = {
        {25, 1, 3, 0, 25, 10, 1, 0},
        {25, 4, 3, 0, 10, 25, 0, 1},
        {5, 1, 3, 0, 5, 2, 1, 0},     // 2.0
        {7, 1, 3, 0, 7, 3, 1, 0},     // 2.8 goes to 3
        {7, 4, 3, 0, 3, 7, 0, 1},
        {15, 4, 3, 0, 6, 15, 0, 1},   // 6.0
        {5, 1, 0, 0, 5, 0, 1, 0},     // no companion
        {25, 1, 3, 10, 0, 10, 1, 0},  // cell B entry 10: the leader learns nothing
        {25, 4, 3, 10, 0, 25, 0, 1},
        {25, 2, 3, 0, 0, 0, 0, 0},    // neither struck: no experience, no kill counted
    };
    for (const Case& c : cases) {
        // Clears experience and kills left by the previous case, and the thresholds with them, so
        // these are set again.
        ResetPartyRecordsState();
        Characters[8].nextExp = 1000;
        Companions[3].nextExp = 1000;
        CompanionKind = c.companionKind;
        Characters[8].equipBEntry = c.equipB;
        Points = 100;
        Monster(7, c.expValue, 12, c.attacker);
        AwardKill(7);
        const std::string label = std::to_string(c.expValue) + " by " + std::to_string(c.attacker);
        EXPECT_EQ(Characters[8].exp, c.leaderExp) << label;
        EXPECT_EQ(Companions[3].exp, c.companionKind > 0 ? c.companionExp : 0) << label;
        EXPECT_EQ(Characters[8].kills, c.leaderKills) << label;
        // Read through the companion kind, so the case without a companion checks that record 0
        // gained no kill.
        EXPECT_EQ(Companions[static_cast<size_t>(c.companionKind)].kills, c.companionKills) << label;
        EXPECT_EQ(Points, 112) << label;   // whoever struck
        EXPECT_EQ(LevelUpState, 0) << label;
    }
}

// Reaching the threshold exactly is enough, and state 2 marks the level-up as pending. The two
// flags are separate, so the companion can be due while the leader is still one point short.
TEST_F(LevelUpTest, ReachingTheThresholdMakesTheLevelUpPending) {
    CompanionKind = 3;
    Characters[8].exp = 90;
    Characters[8].nextExp = 100;
    Companions[3].exp = 96;
    Companions[3].nextExp = 100;
    Monster(5, 9, 0, 1);   // leader 99, companion 96 + 4 = 100
    AwardKill(5);
    EXPECT_EQ(LevelUpState, 0);
    EXPECT_EQ(CompanionLevelUpState, 2);
    Monster(6, 1, 0, 4);   // leader +0 (0.4 rounds to 0), companion 101; then leader stays 99
    AwardKill(6);
    EXPECT_EQ(LevelUpState, 0);
    Monster(6, 3, 0, 1);
    AwardKill(6);
    EXPECT_EQ(Characters[8].exp, 102);
    EXPECT_EQ(LevelUpState, 2);
    // Slot 4 is the companion's own and slot 11 a prop slot; awarding a kill for either raises an
    // error instead of paying out.
    EXPECT_THROW(AwardKill(4), base::GameError);
    EXPECT_THROW(AwardKill(11), base::GameError);
}

TEST_F(LevelUpTest, StoryCounterCountsKillsUpToAHundredWhileItsFlagIsOne) {
    Monster(5, 0, 0, 1);
    StoryFlags[43] = 0;
    AwardKill(5);
    EXPECT_EQ(StoryFlags[45], 0);
    StoryFlags[43] = 1;
    // Five kills from 98 would reach 103, so the counter must stop at 100 on the second and stay
    // there.
    StoryFlags[45] = 98;
    for (int i = 0; i < 5; ++i) AwardKill(5);
    EXPECT_EQ(StoryFlags[45], 100);
}

// The counter runs to 25 without effect; the next kill moves the phase from 1 to 2 and sets the
// counter back to 0. The phase changes in all four light modes, and only the tint depends on the
// mode.
TEST_F(LevelUpTest, TheTwentySixthKillAdvancesTheDayPhaseOutdoorsAndIndoors) {
    struct Case { int lightMode; bool tintFades; } cases[] = {{1, true}, {3, true}, {0, false}, {2, false}};
    for (const Case& c : cases) {
        navtest::BuildTestMapSet();
        CurrentScreenX = 1;
        CurrentScreenY = 1;
        Screens[1][1].lightMode = c.lightMode;
        TimeOfDay = 1;
        DayPhaseKillCount = 0;
        WorldTint = 0xFFFFFF;
        FadeFrames = 0;
        Monster(5, 1, 1, 1);
        for (int i = 0; i < 25; ++i) AwardKill(5);
        EXPECT_EQ(TimeOfDay, 1) << c.lightMode;
        EXPECT_EQ(DayPhaseKillCount, 25) << c.lightMode;
        AwardKill(5);
        EXPECT_EQ(TimeOfDay, 2) << c.lightMode;
        EXPECT_EQ(DayPhaseKillCount, 0) << c.lightMode;
        // Under the open sky the evening tint fades in at once; indoors it waits for an entry.
        EXPECT_EQ(WorldTint, c.tintFades ? 0xFFBB77 : 0xFFFFFF) << c.lightMode;
        EXPECT_EQ(FadeFrames > 0, c.tintFades) << c.lightMode;
    }
}

TEST_F(LevelUpTest, LeaderLevelUpRaisesTheRecordWithItsRolls) {
    CharacterRecord& r = Characters[8];
    r.level = 1;
    // Experience is a running total that a level-up does not spend: 7 stays 7 and the threshold
    // moves from 5 to 23.
    r.nextExp = 5;
    r.exp = 7;
    r.chargeMax = 2;
    r.hpGrowth = 10;
    // Entry 0 is the attack chance, entry 1 the range of the guard roll and entry 4 the critical
    // chance; magic and defence share the value 50 here.
    r.growth = {50, 4, 50, 50, 20};
    r.baseAttack = 10;
    r.baseMagic = 11;
    r.baseCritical = 12;
    r.baseDefense = 13;
    r.baseGuardMax = 14;
    r.maxHp = 80;
    // Techniques 3..12 of character 8 follow the companions' levels at every set-up.
    r.learned[13] = 2;
    r.techniqueValue[13] = 2;   // learned at the new level
    r.learned[14] = 2;
    r.techniqueValue[14] = 1;   // needs a level already passed: stays 2
    r.learned[15] = 0;
    r.techniqueValue[15] = 9;
    Actors[1].hp = 50;
    Actors[1].maxHp = 80;
    ActorZ[1] = -10;
    ActorJumpZ[1] = -20.5f;
    // Leftovers of an interrupted action: the move mode and afterimage must be cleared, while the
    // invulnerability is added to, 5 + 100 = 105, not replaced.
    ActorMoveMode[1] = 3;
    AfterimageOn[1] = 1;
    Invulnerable[1] = 5;
    LevelUpState = 2;
    PlayerState = "ID";
    // hp: 0.55 x 10 -> 5, + 5; attack 30 < 50: +2; magic 90: +1; critical 10 < 20: +2;
    // defence 50 is not below 50: +1; guard 0.99 x 4 -> 3, + 3.
    base::ScriptRandom({0.55f, 0.30f, 0.90f, 0.10f, 0.50f, 0.99f});
    // Drops the file reads made during set-up, so the check at the end sees only those of the
    // level-up itself.
    recorder().clear();
    // The duration 17 serves as a marker: finding it in the leader's action frames shows which
    // pose was copied there.
    CachedPoseFrames[15][1] = ActionFrameRecord{.opcode = kOpHY, .duration = 17, .text1 = {}, .text2 = {}, .text3 = {}};   // the level-up pose

    LevelUpLeader();

    EXPECT_EQ(base::RandomDrawCount(), 6);
    EXPECT_EQ(r.level, 2);
    EXPECT_EQ(r.nextExp, 5 + 18);
    EXPECT_EQ(r.exp, 7);
    EXPECT_EQ(LevelUpState, 1);
    EXPECT_EQ(LevelUpTextY, -30);   // -30.5 to the even neighbour
    EXPECT_EQ(ActorMoveMode[1], 0);
    EXPECT_EQ(AfterimageOn[1], 0);
    EXPECT_EQ(PlayerState, "ATKPOSE");
    EXPECT_EQ(ActionFrames[1][1].duration, 17);   // pose 15 started
    EXPECT_EQ(PlayerPose, 1);
    EXPECT_EQ(r.chargeMax, 2);
    EXPECT_EQ(r.maxHp, 90);
    // The leader is not healed to full: current and maximum hit points both rise by 10, and the
    // record ends with the same 60 as the actor.
    EXPECT_EQ(Actors[1].hp, 60);
    EXPECT_EQ(Actors[1].maxHp, 90);
    EXPECT_EQ(r.hp, 60);
    EXPECT_EQ(r.baseAttack, 12);
    EXPECT_EQ(r.baseMagic, 12);
    EXPECT_EQ(r.baseCritical, 14);
    EXPECT_EQ(r.baseDefense, 14);
    EXPECT_EQ(r.baseGuardMax, 20);
    EXPECT_EQ(StoreActiveCharacterCalls, 1);
    EXPECT_EQ(SetupActiveCharacterCalls, 1);
    EXPECT_EQ(r.learned[13], 1);
    EXPECT_EQ(r.learned[14], 2);
    EXPECT_EQ(r.learned[15], 0);
    EXPECT_EQ(Invulnerable[1], 105);
    EXPECT_FALSE(recorder().callsStartingWith("FileRead \\data\\def\\lvup.qlw").empty());
}

// The level looked up is the one before the rise. The cap grows by one rather than jumping to a
// value fixed for the level: at 17 a cap of 2 becomes 3. At 6 a cap of 5 stays, and levels 7 and 1
// add nothing.
TEST_F(LevelUpTest, ChargeCapGrowsAtItsLevelsUpToFive) {
    struct Case { int level, chargeMax, expected; } cases[] = {
        {6, 4, 5}, {6, 5, 5}, {17, 2, 3}, {24, 3, 4}, {29, 4, 5}, {7, 4, 4}, {1, 2, 2},
    };
    for (const Case& c : cases) {
        Characters[8].level = c.level;
        Characters[8].chargeMax = c.chargeMax;
        LevelUpLeader();
        EXPECT_EQ(Characters[8].chargeMax, c.expected) << c.level;
        EXPECT_EQ(Characters[8].level, c.level + 1);
    }
}

// A roll times 100 must be below the chance to give two points. No roll is below 0 and each is
// below 100, so the results hold for any random values and none are scripted.
TEST_F(LevelUpTest, GrowthChanceOfZeroGivesOnePointAndOfAHundredTwo) {
    for (int chance : {0, 100}) {
        Characters[8].growth = {chance, 0, chance, chance, chance};
        Characters[8].baseAttack = 10;
        Characters[8].baseDefense = 10;
        Characters[8].baseGuardMax = 10;
        LevelUpLeader();
        EXPECT_EQ(Characters[8].baseAttack, chance == 0 ? 11 : 12);
        EXPECT_EQ(Characters[8].baseDefense, chance == 0 ? 11 : 12);
        EXPECT_EQ(Characters[8].baseGuardMax, 13);   // growth(1) 0: just the 3
    }
}

// Unlike the leader, the companion is filled up: 40 + 6 + 1 = 47 becomes the new maximum, and the
// 3 hit points left go to 47 as well.
TEST_F(LevelUpTest, CompanionLevelUpHealsAndUnlocksItsTechniques) {
    CompanionKind = 3;
    CompanionRecord& c = Companions[3];
    c.level = 1;
    c.nextExp = 5;
    c.attack = 10;
    c.magic = 10;
    c.critical = 10;
    c.growAttack = 100;
    c.growMagic = 0;
    c.growCritical = 50;
    c.hp = 3;
    c.hpGrowth = 6;
    c.reviveHp = 40;
    c.techniqueLearned[1] = 2;
    c.techniqueLearnLevel[1] = 2;
    // This one needs level 3, so it must still be locked after the rise to 2.
    c.techniqueLearned[2] = 2;
    c.techniqueLearnLevel[2] = 3;
    // -4 and -1.5 make -5.5, which goes to -6. Together with the leader's -30.5 going to -30, this
    // rules out both cutting off the fraction and rounding halves away from zero.
    ActorZ[4] = -4;
    ActorJumpZ[4] = -1.5f;
    CompanionLevelUpState = 2;
    Invulnerable[4] = 0;
    // attack 0.9 (100: +2), magic 0.0 (0: +1), critical 0.6 (60 not below 50: +1), hp 0.7 x 2 -> 1.
    base::ScriptRandom({0.9f, 0.0f, 0.6f, 0.7f});
    recorder().clear();
    CachedCompanionFrames[3][1] = ActionFrameRecord{.opcode = kOpHY, .duration = 23, .text1 = {}, .text2 = {}, .text3 = {}};   // the level-up motion

    LevelUpCompanion();

    EXPECT_EQ(c.level, 2);
    EXPECT_EQ(c.nextExp, 20);
    EXPECT_EQ(CompanionLevelUpState, 1);
    EXPECT_EQ(CompanionLevelUpTextY, -6);   // -5.5 to the even neighbour
    EXPECT_EQ(ActionFrames[4][1].duration, 23);   // motion 3 started
    EXPECT_EQ(Actors[4].state, 5);
    EXPECT_EQ(c.techniqueLearned[1], 1);
    EXPECT_EQ(c.techniqueLearned[2], 2);
    EXPECT_EQ(c.attack, 12);
    EXPECT_EQ(c.magic, 11);
    EXPECT_EQ(c.critical, 11);
    EXPECT_EQ(c.reviveHp, 47);
    EXPECT_EQ(c.hp, 47);
    EXPECT_EQ(SetupCompanionCalls, 1);
    EXPECT_EQ(Actors[4].hp, 47);
    EXPECT_EQ(Invulnerable[4], 0);   // no invulnerability for the companion
    // The leader's state stays empty, so a companion's level-up does not pull the leader into a
    // pose.
    EXPECT_TRUE(PlayerState.empty());
    EXPECT_FALSE(recorder().callsStartingWith("FileRead \\data\\def\\lvup.qlw").empty());
}

}  // namespace
