// areas/demon_shrine.h: the demon shrine's event rules, on-entry actors, restock and scenes
// ("魔神殿", map set 44). The wraith (kind 23) stands in slot 8 on five screens and talks when
// touched; the one on (12,8) keeps the exchange (story flag 81 counts its visits).
#pragma once

#include "areas/demon_shrine_map.h"

namespace game {

struct SceneTables;

// Event rules by trigger: 5 and 6 the dig site's crystal and digger on (9,9), 8 the wraith of
// the five talking screens. Entry (0) and cleared (-2) events never start anything here.
void DemonShrineEventCheck(int trigger);
// The dig site on (9,9) and the wraith on (8,13), (9,8), (12,8), (9,10) and (13,11).
void DemonShrineSpawnActors();
// Puts the shrine's collectable rewards back (item (15, 2) on six screens, (18, 14) on sixteen)
// and re-arms its eleven boss and mid-boss rooms. Run after each way in.
void DemonShrineRestock();

// The wraiths' scenes; each writes its lines from line 1 and the end line after them.
void DemonShrineSceneEntrance();      // (8,13): five messages
void DemonShrineSceneEastWraith();    // (13,11): one message
void DemonShrineSceneUpperWraith();   // (9,8): one message
void DemonShrineSceneLowerWraith();   // (9,10): three messages
// (12,8): counts the visit, exchanges ten of item (18, 14) for one (15, 15), gives the gift of
// the visit (visits 1..4), warps the leader to (8,13) and restocks the shrine. The counts, the
// flag and the roster change as the scene is written.
void DemonShrineSceneExchange();

// The talking scenes as tables (for the checks that walk every scene).
const SceneTables& DemonShrineEntranceTables();
const SceneTables& DemonShrineEastWraithTables();
const SceneTables& DemonShrineUpperWraithTables();
const SceneTables& DemonShrineLowerWraithTables();

}  // namespace game
