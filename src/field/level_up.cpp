// field/level_up.cpp: kills, experience and the level-ups of the leader and the companion.
#include "field/level_up.h"

#include <algorithm>
#include <string>

#include "base/game_error.h"
#include "base/numbers.h"
#include "base/random.h"
#include "combat/technique_start.h"
#include "field/screen_edges.h"
#include "media/sound.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "party/party_records.h"
#include "persist/game_state_file.h"
#include "script/event_script.h"

namespace game {

// Splits each monster's experience between the leader and the companion and turns it into
// level-ups in two stages. AwardKill only writes totals to the records and sets a state to 2 where
// a total has reached its threshold; LevelUpLeader and LevelUpCompanion run later, set that state
// to 1 and raise one level. Experience is a running total that no level-up spends, so the
// thresholds grow instead. Sums are made in 64 bits and clamped to the width of their field.
int LevelUpState = 0;
int CompanionLevelUpState = 0;
int LevelUpTextY = 0;
int CompanionLevelUpTextY = 0;

namespace {
constexpr int kLevelUpPose = 15;
constexpr int kCompanionLevelUpMotion = 3;
constexpr int kCompanionActing = 5;
// While story flag 43 is 1, flag 45 counts kills (and screen changes) up to 100.
constexpr int kCountingFlag = 43;
constexpr int kCountFlag = 45;
constexpr int kCountCap = 100;
// Levels at which the charge cap grows, up to 5.
constexpr std::array<int, 4> kChargeLevels = {7, 18, 25, 30};
constexpr int kChargeCap = 5;

// The share of the one who did not strike: experience / 2.5, to the nearest (halves to even).
int32_t SharedExperience(int expValue) { return base::RoundHalfEven(expValue / 2.5); }

// The second operand is 64 bits wide so that products such as 18LL * level arrive whole; only the
// final sum is clamped to 32 bits.
int32_t AddLong(int32_t a, int64_t b) { return base::Clamp32(static_cast<int64_t>(a) + b); }

// One stat point, and one more when a draw of 0..99 falls below the chance.
int StatGain(int chance) { return 1 + (base::RandomDraw(100) < chance ? 1 : 0); }

}  // namespace

// The striker gets the full value and the other one the share: for a monster worth 20, a leader's
// kill gives the leader 20 and the companion 8.
void AwardKill(int slot) {
    // The check comes before any booking, so a bad slot leaves records, Points and flags
    // untouched.
    if (slot < 5 || slot > 10) throw base::GameError("AwardKill: slot " + std::to_string(slot) + " is not a monster slot");
    const ActorRecord& monster = Actors[static_cast<size_t>(slot)];
    const int expValue = monster.expValue;

    CountDayPhaseKill();

    CharacterRecord& leader = LeaderRecord();
    // The accessory stops only the leader's own gain; the companion's experience and the kill
    // counts go on as usual.
    const bool leaderLearns = leader.equipBEntry != kNoExperienceAccessory;
    // With any other attacker nobody gains experience or a kill, but the day-phase count, Points
    // and the flag counter are still handled.
    const int attacker = LastAttacker[static_cast<size_t>(slot)];
    if (attacker == kLeaderSlot) {
        if (leaderLearns) leader.exp = AddLong(leader.exp, expValue);
        if (CompanionKind > 0) {
            CompanionRecord& companion = CurrentCompanionRecord();
            companion.exp = AddLong(companion.exp, SharedExperience(expValue));
        }
        leader.kills = AddLong(leader.kills, 1);
    } else if (attacker == kCompanionSlot) {
        if (leaderLearns) leader.exp = AddLong(leader.exp, SharedExperience(expValue));
        CompanionRecord& companion = CurrentCompanionRecord();
        if (CompanionKind > 0) companion.exp = AddLong(companion.exp, expValue);
        companion.kills = AddLong(companion.kills, 1);
    }

    // Reaching the threshold exactly is enough. The state only marks the level-up as due, since
    // the leader may be in the middle of an action.
    if (leader.exp >= leader.nextExp) LevelUpState = 2;
    if (CompanionKind > 0) {
        const CompanionRecord& companion = CurrentCompanionRecord();
        if (companion.exp >= companion.nextExp) CompanionLevelUpState = 2;
    }

    Points = AddLong(Points, monster.pointsValue);

    if (StoryFlags[kCountingFlag] == 1) StoryFlags[kCountFlag] = std::min(StoryFlags[kCountFlag] + 1, kCountCap);
}

// The level passed in is the one before the rise: a threshold of 100 at level 3 becomes 100 + 54 =
// 154.
int32_t NextLevelThreshold(int32_t nextExp, int level) { return AddLong(nextExp, 18LL * level); }

void LevelUpLeader() {
    CharacterRecord& leader = LeaderRecord();

    // Must precede the level increase, because the step is computed from the old level.
    leader.nextExp = NextLevelThreshold(leader.nextExp, leader.level);
    leader.level = base::Clamp16(static_cast<int64_t>(leader.level) + 1);

    // Replaces the pending 2, so one request raises one level. If the total still reaches the new
    // threshold, the next AwardKill makes another level-up pending.
    LevelUpState = 1;
    LevelUpTextY = base::RoundHalfEven(static_cast<double>(ActorJumpZ[kLeaderSlot]) + ActorZ[kLeaderSlot]);

    ActorMoveMode[kLeaderSlot] = 0;
    AfterimageOn[kLeaderSlot] = 0;
    PlayerState = "ATKPOSE";
    StartPlayerPose(kLevelUpPose);

    // Tests the level just reached, so rising from 6 to 7 adds a charge and rising from 7 to 8
    // does not.
    if (std::find(kChargeLevels.begin(), kChargeLevels.end(), leader.level) != kChargeLevels.end() &&
        leader.chargeMax < kChargeCap) {
        leader.chargeMax += 1;
    }

    // One draw serves both the record and the live actor, which keeps their maximums in step; the
    // gain is at least 5.
    const int32_t hpGain = base::RandomDraw(leader.hpGrowth) + 5;
    leader.maxHp = AddLong(leader.maxHp, hpGain);
    ActorRecord& actor = Actors[kLeaderSlot];
    actor.hp = AddLong(actor.hp, hpGain);
    actor.maxHp = AddLong(actor.maxHp, hpGain);
    // The live value is the current one, so it overwrites the record. A leader at 40 of 100 who
    // gains 8 stands at 48 of 108, not fully healed.
    leader.hp = actor.hp;

    // Each stat takes its own draw, in this order.
    leader.baseAttack = base::Clamp16(static_cast<int64_t>(leader.baseAttack) + StatGain(leader.growth[0]));
    // The growth indexes do not follow the order of the draws: 0 is attack, 3 magic, 4 critical, 2
    // defense and 1 guard.
    leader.baseMagic = base::Clamp16(static_cast<int64_t>(leader.baseMagic) + StatGain(leader.growth[3]));
    leader.baseCritical = base::Clamp16(static_cast<int64_t>(leader.baseCritical) + StatGain(leader.growth[4]));
    leader.baseDefense = base::Clamp16(static_cast<int64_t>(leader.baseDefense) + StatGain(leader.growth[2]));
    leader.baseGuardMax =
        base::Clamp16(static_cast<int64_t>(leader.baseGuardMax) + base::RandomDraw(leader.growth[1]) + 3);

    // Both calls come after all the gains above, so they work from the new level and base stats.
    StoreActiveCharacter();
    SetupActiveCharacter();

    for (int t = 1; t < kTechniques; ++t) {
        if (leader.learned[static_cast<size_t>(t)] == 2 && leader.techniqueValue[static_cast<size_t>(t)] >= leader.level) {
            leader.learned[static_cast<size_t>(t)] = 1;
        }
    }

    PlaySoundEffect(0, kLevelUpSound, 500, 1);
    // Adds to the time still running instead of replacing it: 30 left becomes 130.
    Invulnerable[kLeaderSlot] = base::Clamp32(static_cast<int64_t>(Invulnerable[kLeaderSlot]) + kLevelUpInvulnerability);
}

void LevelUpCompanion() {
    CompanionRecord& companion = CurrentCompanionRecord();

    // Uses the old level like the leader's threshold, but with a smaller step: at level 4 it grows
    // by 60.
    companion.nextExp = AddLong(companion.nextExp, 15LL * companion.level);
    companion.level = base::Clamp16(static_cast<int64_t>(companion.level) + 1);

    CompanionLevelUpState = 1;
    CompanionLevelUpTextY =
        base::RoundHalfEven(static_cast<double>(ActorJumpZ[kCompanionSlot]) + ActorZ[kCompanionSlot]);

    StartCompanionMotion(kCompanionLevelUpMotion);
    ActorMoveMode[kCompanionSlot] = 0;
    AfterimageOn[kCompanionSlot] = 0;
    Actors[kCompanionSlot].state = kCompanionActing;

    for (int k = 1; k < kCompanionTechniques; ++k) {
        // Compares with the new level, so a technique with learn level 5 goes from 2 to 1 on the
        // rise from 4 to 5.
        if (companion.techniqueLearned[static_cast<size_t>(k)] == 2 &&
            companion.techniqueLearnLevel[static_cast<size_t>(k)] <= companion.level) {
            companion.techniqueLearned[static_cast<size_t>(k)] = 1;
        }
    }

    companion.attack = base::Clamp16(static_cast<int64_t>(companion.attack) + StatGain(companion.growAttack));
    companion.magic = base::Clamp16(static_cast<int64_t>(companion.magic) + StatGain(companion.growMagic));
    companion.critical = base::Clamp16(static_cast<int64_t>(companion.critical) + StatGain(companion.growCritical));

    // The draw adds 0 or 1: 50 with a growth of 6 becomes 56 or 57. Current hit points are then
    // set to this value, whatever they were.
    companion.reviveHp =
        base::Clamp16(static_cast<int64_t>(companion.reviveHp) + companion.hpGrowth + base::RandomDraw(2));
    companion.hp = companion.reviveHp;

    SetupCompanion();
    PlaySoundEffect(0, kLevelUpSound, 500, 1);
}

// Also drops a level-up that is still pending; the experience stays in the record, so the next
// AwardKill can request it again.
void ResetLevelUpState() {
    LevelUpState = 0;
    CompanionLevelUpState = 0;
    LevelUpTextY = 0;
    CompanionLevelUpTextY = 0;
}

}  // namespace game
