// monsters/leader_steps.h: the steps of a monster's technique that reach the leader: heal, the
// statuses (poison, paralysis, faint, darkness) and the guard drain, the knock-down, the turn,
// the hold with its placement and the throw that ends it.
#pragma once

#include "combat/technique_files.h"

namespace game {

// Entries of statusResist read by the status steps.
inline constexpr int kResistPoison = 1;
inline constexpr int kResistParalysis = 2;
inline constexpr int kResistFaint = 3;
inline constexpr int kResistDarkness = 4;

// HEAL: the leader's hit points to full, poison and darkness cleared.
void LeaderHealStep();
// DOKU, MAHI, KIZETU, DARK and STM (opcode 210..214) of slot 5..10 with its step.
void LeaderStatusStep(int slot, const ActionFrameRecord& step);
// TAOSU: knocks the leader off its feet when this monster struck it last.
void LeaderKnockDownStep(int slot);
// MUKIDAM: turns the leader to a random side.
void LeaderTurnStep();
// LOCK (leftHand false) and LOCK2 (leftHand true): seize the leader at the step's offsets.
void LeaderHoldStep(int slot, const ActionFrameRecord& step, bool leftHand);
// UNLOCK: the holder throws the leader down.
void LeaderReleaseStep(int slot);

}  // namespace game
