// areas/camp.h: the camp's people and rules (map set 1, "キャンプ"): the actors put on each
// screen at entry, and the event rules that choose the scene for an entry, a touch or the
// defeat of the first fight.
#pragma once

namespace game {

// 1 while a talk with the shopkeeper at the camp fire is open (set by her touch); the screen
// entry, the title screen and the shopkeeper walking off (leader beyond x 850) clear it.
extern int CampTalkPending;

// The event rules of the camp, for trigger 0 (entry), 1..15 (the leader touched that slot) or -10
// (the leader lost the first fight). Sets EventNotFired := -1 when no rule wrote a scene.
void CampEventCheck(int trigger);

// The scripted characters of the entered screen: the camp fire's shopkeeper, healer and
// partners, the episodes' characters, the trap, and the first fight or the save point.
void CampSpawnActors();

}  // namespace game
