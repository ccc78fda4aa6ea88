// monsters/spawning.h: putting a screen's monsters on the field when it is entered, and the boss
// of a boss screen. Stand-in: the entry calls are counted; spawning by the screens' tables
// arrives with the monster code.
#pragma once

namespace game {

extern int BossPhase;            // 1 or more while a boss fight runs; 2 on a marked boss screen
extern int BossIcon;             // cell of the boss icon in the face sheet
extern int ElementVariantMode;   // 0, 1 or 2: the element variants of the demon shrine's monsters

// Calls since the last reset (tests of the screen entry).
extern int SetupScreenMonstersCalls;
extern int BossIconSelectCalls;

// Respawn bookkeeping of every screen, the screen's fixed monster and first spawns, the
// companion's placement.
void SetupScreenMonsters();
// Chooses the boss icon from the monster in slot 5.
void BossIconSelect();

// Stand-in until spawning by the kind table arrives: creates a monster of kind 0..35 in slot
// 5..10 from the kind's template (names, codes, hit points, rewards, element), idle and fading
// in. Refused, leaving the slot as it was, when the screen has no monsters left to defeat and
// the kind is 14 or below. Traced ("MonsterSpawn 6 2").
void MonsterSpawn(int slot, int kind);

void ResetSpawningState();

}  // namespace game
