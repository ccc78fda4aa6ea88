// persist/foreign_standins.h: saved values and one routine that belong to modules still being
// written (excavation's finds and loot table, combat's felled-leader state), under their own
// names, so the game-state file can carry them now. The owning modules replace these.
#pragma once
#include <array>
#include <string>

namespace game {

// Declared again here with the owning module's types (items/excavation.h).
extern std::string DigArea;
extern int DigCount;
extern int KillCounter;

// One row of the finds not yet handed over (rows 1..10 used).
struct DigRecord {
    int category = 0;
    int entry = 0;
    int weight = 0;
    int count = 0;
};
extern std::array<DigRecord, 11> DigFinds;
// Stand-in: the loot tables arrive with the excavation; records the area asked for.
void BuildDigTable(const std::string& area);
extern std::string LastDigTableArea;

// 1 while the leader lies felled at 0 hit points by a monster's finishing step.
extern int PlayerDownState;

void ResetForeignStandinsState();

}  // namespace game
