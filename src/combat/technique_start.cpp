// combat/technique_start.cpp: the six starters of cached motions.
#include "combat/technique_start.h"

#include <string>

#include "base/game_error.h"
#include "base/random.h"
#include "combat/technique_cache.h"
#include "combat/technique_files.h"
#include "combat/technique_loading.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "shell/call_trace.h"

namespace game {

namespace {

[[noreturn]] void Refuse(const char* starter, int a, int b) {
    throw base::GameError(std::string(starter) + " out of range: " + std::to_string(a) + "," + std::to_string(b));
}

// Steps and track records a reaction or stance start clears.
constexpr int kActorStartCleared = 80;

// The cache row of the companion or a monster slot.
int ActorCacheRow(int actor) { return actor == kCompanionSlot ? kCompanionCacheRow : actor - kFirstMonsterSlot; }

// What a companion or monster does with a section that has no step (never loaded, or loaded from
// a file with nothing to store): their interpreters pass over empty steps, so it would run them
// for ever and never reach the END that lets the actor go on.
enum class NoSteps {
    EndMotion,   // an empty cell for one frame, then END: the actor goes back to its stance
    Hold,        // an empty cell held by STOP: a stance has nothing to go back to
};

// Copies a cached section into the actor's running tables (steps 4, 5, 6, 8 and 9 of a start):
// clears steps and records 1..cleared, resets the cursors, and copies up to the section's bound.
// The leader's interpreter ends a technique without steps itself.
void StartSection(int actor, const CacheSection& section, int cleared, bool chooseVoice,
                  NoSteps noSteps = NoSteps::EndMotion) {
    const auto a = static_cast<size_t>(actor);
    const bool leader = actor == kLeaderSlot;
    if (leader) {
        LowPositionFlag = 0;
        TestLeaderLowPosition();
    }
    ActorMoveMode[a] = 0;
    if (leader) RaiseLoadCounter();
    auto& row = ActionFrames[a];
    auto& track = SecondarySteps[a];
    for (int k = 1; k <= cleared; ++k) {
        row[static_cast<size_t>(k)].opcode = 0;
        row[static_cast<size_t>(k)].duration = 0;
        track[static_cast<size_t>(k)].duration = 0;
    }
    SecondaryStepPos[a] = 1;
    SecondaryStepTicks[a] = 0;
    Actors[a].frame = 1;
    Actors[a].frameTicks = 0;
    if (leader) {
        PlayerPose = 1;
        PlayerFrameTimer = 0;
    }
    AttackIndex[a] = 0;
    for (int k = 1; k <= section.bound; ++k) {
        const ActionFrameRecord& from = section.steps[static_cast<size_t>(k)];
        if (from.opcode == 0) break;
        ActionFrameRecord& to = row[static_cast<size_t>(k)];
        to.opcode = from.opcode;
        to.operand1 = from.operand1;
        to.operand2 = from.operand2;
        to.operand3 = from.operand3;
        to.operand4 = from.operand4;
        to.operand5 = from.operand5;
        to.operand6 = from.operand6;
        to.duration = from.duration;
        to.text1 = from.text1;
        to.text2 = from.text2;
        to.value = from.value;
        to.operand7 = from.operand7;
        if (from.opcode == kOpVOI && chooseVoice) {
            const int pick = base::RandomDraw(3);
            to.text1 = pick == 0 ? from.text1 : (pick == 1 ? from.text2 : from.text3);
        }
    }
    for (int k = 1; k <= section.bound; ++k) {
        const SecondaryStepRecord& from = section.track[static_cast<size_t>(k)];
        if (from.duration < 1) break;
        track[static_cast<size_t>(k)] = from;
    }
    if (!leader && row[1].opcode == kOpEmpty) {
        WriteEmptyCell(actor);
        row[2].opcode = noSteps == NoSteps::Hold ? kOpSTOP : kOpEND;
        row[2].duration = 0;
    }
}

// The leader's attack definitions 1..10 from a base row, named "<name> 1 <LoadCounter>".
void CopyBaseDefinitions(int baseRow) {
    const auto r = static_cast<size_t>(baseRow);
    const auto a = static_cast<size_t>(kLeaderSlot);
    for (size_t k = 1; k <= static_cast<size_t>(kLastAttack); ++k) {
        AttackBoxX1[a][k] = BaseAttackBoxX1[r][k];
        AttackBoxX2[a][k] = BaseAttackBoxX2[r][k];
        AttackBoxY1[a][k] = BaseAttackBoxY1[r][k];
        AttackBoxY2[a][k] = BaseAttackBoxY2[r][k];
        AttackBoxZ1[a][k] = BaseAttackBoxZ1[r][k];
        AttackBoxZ2[a][k] = BaseAttackBoxZ2[r][k];
        AttackDuration[a][k] = BaseAttackDuration[r][k];
        AttackStun[a][k] = BaseAttackStun[r][k];
        AttackIsMagic[a][k] = BaseAttackIsMagic[r][k];
        AttackElement[a][k] = BaseAttackElement[r][k];
        AttackGuardable[a][k] = BaseAttackGuardable[r][k];
        AttackFactor[a][k] = BaseAttackFactor[r][k];
        AttackHitSound[a][k] = BaseAttackHitSound[r][k];
        AttackKnockX[a][k] = BaseAttackKnockX[r][k];
        AttackKnockY[a][k] = BaseAttackKnockY[r][k];
        AttackName[a][k] = BaseAttackName[r][k] + " 1 " + std::to_string(LoadCounter);
    }
}

}  // namespace

void StartPlayerAttack(int n) {
    if (n < 1 || n >= kAttackCacheRows) Refuse("StartPlayerAttack", n, 0);
    TraceCall("StartPlayerAttack", n);
    StartSection(kLeaderSlot, GetCacheSection(kCacheLeaderAttacks, n, 0), kLoadClearedSteps, true);
    CopyBaseDefinitions(n);
}

void StartPlayerJumpAttack(int n) {
    if (n < 1 || n >= kJumpCacheRows) Refuse("StartPlayerJumpAttack", n, 0);
    TraceCall("StartPlayerJumpAttack", n);
    StartSection(kLeaderSlot, GetCacheSection(kCacheLeaderJumpAttacks, n, 0), kLoadClearedSteps, true);
    CopyBaseDefinitions(n + kJumpBaseRowOffset);
}

void StartActorReaction(int actor, int r) {
    if (actor < kCompanionSlot || actor > kLastMonsterSlot || r < 0 || r >= kReactionSubRows) {
        Refuse("StartActorReaction", actor, r);
    }
    TraceCall("StartActorReaction " + std::to_string(actor), r);
    StartSection(actor, GetCacheSection(kCacheReactions, ActorCacheRow(actor), r), kActorStartCleared, true);
}

void StartActorStance(int actor) {
    if (actor < kCompanionSlot || actor > kLastMonsterSlot) Refuse("StartActorStance", actor, 0);
    TraceCall("StartActorStance", actor);
    StartSection(actor, GetCacheSection(kCacheStances, ActorCacheRow(actor), 0), kActorStartCleared, false,
                 NoSteps::Hold);
}

void StartCompanionMotion(int n) {
    if (n < 1 || n >= kCompanionCacheRows) Refuse("StartCompanionMotion", n, 0);
    TraceCall("StartCompanionMotion", n);
    StartSection(kCompanionSlot, GetCacheSection(kCacheCompanionMotions, n, 0), kCompanionCacheSteps, true);
}

void StartPlayerPose(int n) {
    if (n < 1 || n >= kPoseCacheRows) Refuse("StartPlayerPose", n, 0);
    TraceCall("StartPlayerPose", n);
    StartSection(kLeaderSlot, GetCacheSection(kCacheLeaderPoses, n, 0), kLoadClearedSteps, true);
}

void ResetTechniqueStartState() {}

}  // namespace game
