// combat/technique_start.h: starting cached motions. A starter copies one section of a technique
// cache into the actor's running tables and restarts its stepping at step 1, like a load but
// without reading a file. The leader's attack and jump-attack starters also copy the section's
// attack definitions from the base tables and name them afresh, so the same attack can hit a
// target again.
#pragma once

namespace game {

// The leader's combo attack n (1..7: sections "1".."5", "Mhuk1", "Mhuk2").
void StartPlayerAttack(int n);
// The leader's jump attack n (1..7: sections "J1".."J7").
void StartPlayerJumpAttack(int n);
// Reaction r (0 damage, 1 down, 2 getting up, 3 move, 4 second move, 5 evade) of the companion
// (actor 4) or the monster in slot 5..10.
void StartActorReaction(int actor, int r);
// The stance of the companion or of the monster in slot 5..10.
void StartActorStance(int actor);
// The companion's motion n (1..7: "Zdam2", "Zdow2", "Zlvup1", "Zido5", "Zwin1", "ZcomB1", "dhk1").
void StartCompanionMotion(int n);
// The leader's pose n (1..16: "Mdam1" .. "MdamL"; 15 the level-up pose).
void StartPlayerPose(int n);

// A section without steps starts on the companion or a monster as an empty cell shown for one
// frame, then END (the actor goes back to its stance) or, for a stance, STOP (it holds the cell);
// the leader's interpreter ends a technique without steps at once. An actor, reaction or section
// outside the starter's range is a GameError.

void ResetTechniqueStartState();

}  // namespace game
