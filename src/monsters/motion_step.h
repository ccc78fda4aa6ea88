// monsters/motion_step.h: the monsters' interpreter of technique steps. Once per frame for a slot
// 5..10 it advances the step cursor by the frame's timer, lets every step reached act once (sounds,
// effects, hit windows, movement, summons, projectiles, holds, statuses, follow-ups, the end of the
// motion and the death of the slot), then applies the lift of the step it rests on, advances the
// second track, keeps the afterimage trail and draws the monster.
#pragma once

#include "combat/technique_opcodes.h"

namespace game {

// The step opcodes under the names the monster code uses.
namespace op {
inline constexpr int kHy = kOpHY, kRet = kOpRET, kEnd = kOpEND, kVoice = kOpVOI, kSound = kOpWAV,
                     kEffect = kOpEFF, kEffectTo = kOpEFFTO, kTok = kOpTOK, kMoveC = kOpMOVC, kMoveB = kOpMOVB,
                     kMoveA = kOpMOVA, kMoveEnd = kOpMOVEND, kTrail = kOpZAN, kTrailEnd = kOpZANEND, kDam = kOpDAM,
                     kChain = kOpCHAIN, kStop = kOpSTOP, kVanish = kOpSINI, kQuake = kOpZISIN,
                     kKnockDown = kOpTAOSU, kTurnLeader = kOpMUKIDAM, kRen = kOpREN, kTab = kOpTAB,
                     kCheck = kOpCHECK, kSummonRing = kOpUMA, kSummonRandom = kOpUMA2, kSummonLimit = kOpUMB,
                     kSpell = kOpUMZ, kHeal = kOpHEAL, kElementSwap = kOpZOKCHAN, kRegen = kOpREGE,
                     kMuteki = kOpMUTEKI, kPoison = kOpDOKU, kParalyse = kOpMAHI, kFaint = kOpKIZETU,
                     kDarken = kOpDARK, kStamina = kOpSTM, kShot = kOpSHOWEP, kFragments = kOpSHOWEP2,
                     kPlaceShot = kOpSHOWEP3, kThrow = kOpSHOWEP4, kUnlock = kOpUNLOCK, kLock = kOpLOCK,
                     kLock2 = kOpLOCK2, kTurn = kOpMUKI;
}  // namespace op

// The last step a monster's technique runs; steps above it are never reached.
inline constexpr int kMonsterLastStep = 300;
// The pass loop of one call ends after this many passes even when it reaches no resting step (a
// technique that loops through steps that never hold would otherwise hang the frame).
inline constexpr int kMaxMonsterPasses = 4096;

// One frame of slot 5..10's technique; a slot above 10 returns at once.
void MonsterMotionStep(int slot);
// Raises the best-combo records from the combo shown, for a slot 0..10 that is dying or whose
// knock-down ended.
void RecordBestCombo(int slot);

// Calls cut short by kMaxMonsterPasses since the last reset.
extern int MonsterPassesCut;

void ResetMonsterMotionStepState();

}  // namespace game
