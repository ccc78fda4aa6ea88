// monsters/monster_life.h: the per-frame life of whatever stands in a slot 5..10 (a monster, a
// scripted character, a spell or projectile, an item lying in the field): effects, falling,
// hovering and bouncing, statuses and rage, open attacks, hurt recovery and the behaviour of its
// code; and the respawn of monsters into free slots by the current screen's spawn table.
#pragma once

namespace game {

// One frame of the body in slot 5..10; a slot outside that range or the code "non" is skipped.
// From its effects on, a failing step is skipped and the frame goes on with the next one.
void MonsterAct(int slot);
// Spawns monsters into free slots 5..10 by the screen's weighted table while the screen has
// monsters left; nothing while an event runs.
void MonsterRespawnTick();

// A fall into a pit of the fire shrine: 25 hit points and death without rewards.
void MonsterPitDeath(int slot);
// One frame of the horizontal knock-back slide; a blocked slide rebounds at half speed.
void MonsterKnockSlide(int slot);
// One frame of hit stun; at its end the monster returns to its stance and may become enraged.
void MonsterHurtRecovery(int slot);

// The behaviour of a code, as the dispatch chooses it; nullptr for a code without one.
using BehaviourRoutine = void (*)(int slot);
BehaviourRoutine BehaviourForCode(const char* code);

void ResetMonsterLifeState();

}  // namespace game
