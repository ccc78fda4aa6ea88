// monsters/monster_life.h: the per-frame life of the monsters: one frame of whatever stands in a
// slot 5..10 (a monster, a scripted character or a field item), and the respawn of monsters into
// free slots by the current screen's spawn table.
//
// Stand-in until the monster code arrives: calls are traced, MonsterAct draws the body as a plain
// figure, and a test can make an update load a new motion instead of drawing.
#pragma once
#include <array>

#include "party/actors.h"

namespace game {

// One frame of the body in slot 5..10, including its drawing; another slot is a GameError.
void MonsterAct(int slot);
// Spawns monsters into free slots 5..10 while the screen has monsters left; nothing in events.
void MonsterRespawnTick();

// Stand-in until the life cycle arrives: the knock-back slide of a monster slot (traced).
void MonsterKnockSlide(int slot);

// Stand-in: per slot 0..10, the number of coming updates that load a new motion.
extern std::array<int, 11> MonsterMotionLoadsPending;

void ResetMonsterLifeState();

}  // namespace game
