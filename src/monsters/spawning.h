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
// Creates a fighting monster of the kind (0..35) in the slot (5..10). Stand-in: records its call
// and marks the slot taken; the monster's stats and placement arrive with the monster code.
void MonsterSpawn(int slot, int kind);

void ResetSpawningState();

}  // namespace game
