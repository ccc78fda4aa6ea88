// field/monster_kinds.h: short setters that fill a monster kind of the current map set in a few
// calls instead of thirty assignments. A kind outside 0..35 or a drop entry outside 0..5 is a
// GameError; fields written before the failing one keep their new values.
#pragma once

namespace game {

void MonsterKindSetElements(int kind, float r0, float r1, float r2, float r3, float r4, float r5, float r6);
// Resistances to poison, paralysis, faint, darkness and the fifth status (entries 1..5).
void MonsterKindSetResistances(int kind, int s1, int s2, int s3, int s4, int s5);
// Arguments in the order attack, magic, critical, defence, hit points.
void MonsterKindSetBaseStats(int kind, int attack, int magic, int critical, int defense, int hp);
void MonsterKindSetGrowth(int kind, int attack, int magic, int critical, int defense, int hp);
void MonsterKindSetDrop(int kind, int entry, int category, int index, int chance);

void ResetMonsterKindsState();

}  // namespace game
