// areas/dark_hall.h: the dark hall "闇の間", map set 35: a closed maze of 13 x 5 rooms entered at
// (1,4), whose last room (13,3) holds the end of the main story. The entry points the field engine
// calls (DarkHallMonsterKinds, DarkHallBuildMap, DarkHallEventCheck, DarkHallSpawnActors) are
// declared in areas/dungeons.h; the finale's scenes in story/dark_hall_finale.h and the second
// visit's in story/second_visit_scenes.h.
#pragma once
#include <string>
#include <vector>

#include "areas/dungeon_rooms.h"

namespace game {

struct SceneTables;

inline constexpr int kDarkHallColumns = 13, kDarkHallRows = 5;

// The rooms as built when no story rule changes a code: exits up, left, down, right and the
// encounter code ((5,3) and (11,3) get theirs from the story flags).
const RoomTable<kDarkHallColumns, kDarkHallRows>& DarkHallRooms();

// Shapes the screen (BuildScreenX, BuildScreenY) as one room: exits, walls and front pieces of
// sheet 1, terrain; the last room (13,3) has a fixed layout of its own. While story flag 8 is
// below 6 a strong encounter (above 10) is thinned to 3..5 by a draw and (5,3) gets 12. Then the
// encounter is applied.
void ShapeDarkHallRoom(int up, int left, int down, int right, int encounter);
// The enemy counts, spawn table and boss of the screen being built for an encounter code (0 and
// unknown codes keep the defaults), then the far rooms' minimum of four, the empty hall after the
// tremor, and one draw in fifty for a necromancer.
void SetDarkHallEncounter(int encounter);

// The scenes of the first visit and the return, each placing its actors and queuing its lines.
void DarkHallSceneReturn();
void DarkHallSceneArrival();
void DarkHallSceneCorridor();
void DarkHallSceneFirstEncounter();
void DarkHallSceneUpperPassage();
void DarkHallSceneTremor();
void DarkHallSceneMinotaur();
void DarkHallSceneMinotaurDefeated();

// The technique of the leader named by its code and `suffix` ("win1", "sta1"): only the eight
// leaders' codes make a name; any other code takes leader 8's ("las").
std::string LeaderTechniqueName(const char* suffix);

// The scene tables of the hall (for the checks of texts and files).
std::vector<const SceneTables*> DarkHallSceneTables();

}  // namespace game
