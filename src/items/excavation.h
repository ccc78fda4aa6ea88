// items/excavation.h: digging. One area at a time is the digging area; every eighth defeat adds
// one find drawn from that area's weighted loot table, and the finds pile up until they are
// handed over (talking to the digger, starting to dig elsewhere, or a camp scene).
#pragma once
#include <array>
#include <string>

namespace game {

inline constexpr int kDigRows = 10;              // rows 1..10 of a table; row 0 unused
inline constexpr int kDigCountLimit = 10000;     // DigCount stops here

// A loot-table row (category, entry, weight) or a find row (category, entry, count).
struct DigRecord {
    int category = 0;
    int entry = 0;
    int weight = 0;   // loot table only
    int count = 0;    // finds only
};

extern std::string DigArea;   // area whose dig table is in use; "" when nobody digs
extern int DigCount;          // finds since the last hand-over, 0..10000
extern int KillCounter;       // defeats toward the next find, 0..7
extern int DigTableCount;     // rows filled by the last BuildDigTable (not saved: rebuilt)
extern std::array<DigRecord, kDigRows + 1> DigTable;   // loot table of DigArea
extern std::array<DigRecord, kDigRows + 1> DigFinds;   // row i counts the draws of DigTable row i

// Fills DigTable with the ten rows of the named area. An area without a table adds nothing and
// leaves the earlier rows in place (DigTableCount stays 0).
void BuildDigTable(const std::string& area);
// Appends one row; a row past the tenth is ignored.
void AddDigRow(int category, int entry, int weight);

// The dig site of the current screen: no monsters, and the crystal in slot 5 or, where digging
// runs, the digger in slot 6 turned toward the leader.
void SpawnDigSite();
// One find from the digging area's table, each row drawn with weight / total; nothing when no
// area is digging or every weight is 0.
void DigTick();
// Renders the finds panel, adds every pending find to the item stock and clears the counts.
void CollectDigFinds();

// Scenes of the dig site, queued from line 1 for the area event to start.
void DigCrystalScene();   // touching the crystal (slot 5)
void DiggerTalkScene();   // talking to the digger (slot 6)
// The first answer of the dig choice: digging moves to the current area; the lines are queued
// after ScriptPos, the first one over the end line that followed the question.
void StartDigging();

void ResetExcavationState();

}  // namespace game
