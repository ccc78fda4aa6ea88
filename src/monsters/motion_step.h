// monsters/motion_step.h: the monsters' interpreter of technique steps. Once per frame for a slot
// 5..10 it advances the step cursor by the frame's timer, lets every step reached act once (sounds,
// effects, hit windows, movement, summons, projectiles, holds, statuses, follow-ups, the end of the
// motion and the death of the slot), then applies the lift of the step it rests on, advances the
// second track, keeps the afterimage trail and draws the monster.
#pragma once

namespace game {

// Step opcodes the monster interpreter acts on.
namespace op {
inline constexpr int kHy = 1, kRet = 2, kEnd = 3, kVoice = 9, kSound = 10, kEffect = 11, kEffectTo = 12,
                     kTok = 13, kMoveC = 15, kMoveB = 16, kMoveA = 17, kMoveEnd = 18, kTrail = 19,
                     kTrailEnd = 20, kDam = 25, kChain = 32, kStop = 33, kVanish = 42, kQuake = 44,
                     kKnockDown = 45, kTurnLeader = 46, kRen = 50, kTab = 123, kCheck = 130,
                     kSummonRing = 200, kSummonRandom = 201, kSummonLimit = 202, kSpell = 205, kHeal = 206,
                     kElementSwap = 207, kRegen = 208, kMuteki = 209, kPoison = 210, kParalyse = 211,
                     kFaint = 212, kDarken = 213, kStamina = 214, kShot = 225, kFragments = 226,
                     kPlaceShot = 227, kThrow = 228, kUnlock = 248, kLock = 249, kLock2 = 250, kTurn = 300;
}  // namespace op

// The last step a monster's technique runs; steps above it are never reached.
inline constexpr int kMonsterLastStep = 300;
// The pass loop of one call ends after this many passes even when it reaches no resting step (a
// technique that loops through steps that never hold would otherwise hang the frame).
inline constexpr int kMaxMonsterPasses = 4096;
// The longest trail a monster can show: entries 5 x (length + 1) must stay within the history.
inline constexpr int kMaxAfterimageLength = 19;

// One frame of slot 5..10's technique; a slot above 10 returns at once.
void MonsterMotionStep(int slot);
// Raises the best-combo records from the combo shown, for a slot 0..10 that is dying or whose
// knock-down ended.
void RecordBestCombo(int slot);

// Calls cut short by kMaxMonsterPasses since the last reset.
extern int MonsterPassesCut;

void ResetMotionStepState();

}  // namespace game
