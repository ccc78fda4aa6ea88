// party/companion.h: the companion's decisions. The companion (actor slot 4) is run by a small
// routine, never by the player: idle, it now and then walks back to the leader or looks for work;
// walking, it stops by chance or, once near its target, tries a technique; a technique is picked
// by each one's odds and aimed at the nearest monster in its window, or at the leader for a cure
// or a heal. A REN step of its technique may chain a follow-up, less likely with each link, and a
// movement step aims it at a destination.
#pragma once

namespace game {

// The actor the companion follows or acts on: 1 the leader, 5..10 a monster slot, 0 none.
extern int CompanionTarget;
// Follow-up techniques chained in the current combo; 0 once a chain breaks.
extern int CompanionComboCount;

// Companion states.
inline constexpr int kCompanionIdle = 1;
inline constexpr int kCompanionWalking = 2;
inline constexpr int kCompanionBusy = 5;

// Turns toward the target and runs the decision of the companion's state (slot is always 4).
void CompanionDispatchState(int slot);
// State 1: one roll of 80 decides whether to go back to the leader (0) or to look for work (10).
void CompanionIdleThink(int slot);
// State 2: the walk ends by chance, or near the target a technique is tried.
void CompanionWalkThink(int slot);
// Picks a technique by its odds, finds its target and starts it (state 5); without a target
// nothing starts and CompanionTarget is 0.
void CompanionChooseTechnique(int slot);
// The nearest present, hittable monster strictly inside technique k's window around the
// companion becomes the target (ties keep the lower slot); nothing found leaves the target.
void CompanionFindTechniqueTarget(int k);
// A REN step: the combo goes on with a follow-up attack by chance (level + critical) / (links + 1)
// in 50, while the target is present.
void CompanionComboFollowUp(int slot);
// The destination and per-frame speed of a MOVC or MOVB step (the step index of the running
// technique); the step's duration holds its targeting mode.
void CompanionSetMoveTarget(int slot, int step);

void ResetCompanionState();

}  // namespace game
