// areas/sea_cave.h: the sea cave, four separate floors under the title "海辺の洞窟": map sets 11
// ("洞窟1", 9 x 6), 12 ("洞窟2", 10 x 8), 13 ("洞窟3", 12 x 7) and 14 ("洞窟4", 16 x 6), entered
// from the coast's first row; floors 3 and 4 lead on to the water shrine. The entry points the
// field engine calls are declared in areas/dungeons.h.
#pragma once
#include "areas/dungeon_rooms.h"
#include "story/scene_rows.h"

namespace game {

const RoomTable<9, 6>& CaveRoomsFloor1();
const RoomTable<10, 8>& CaveRoomsFloor2();
const RoomTable<12, 7>& CaveRoomsFloor3();
const RoomTable<16, 6>& CaveRoomsFloor4();

// Shapes the screen (BuildScreenX, BuildScreenY) as a cave room: exits (0 wall, 1 open, 2 area
// exit with its cave mouth), the back, side and front walls of sheet 1, terrain, and the spawn
// preset of the encounter code 0..14 (another code writes no spawn field). Reads AreaName and
// BuildScreenY for the flooded rows' back wall and the mouths of floors 3 and 4.
void ShapeCaveScreen(int up, int left, int down, int right, int encounter);

// The siren on 洞窟1 (3,1) joins the roster (Cast entry 37 becomes for hire).
void CaveSceneSirenJoins();
// The entrance scene of 洞窟3 (1,7): アリーチェ and アルフ talk and leave; sets story flag 15.
void CaveSceneEntrance();
const SceneTables& CaveEntranceTables();

}  // namespace game
