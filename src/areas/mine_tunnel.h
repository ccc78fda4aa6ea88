// areas/mine_tunnel.h: the mine tunnel, map sets 8 ("坑道", 14 x 11 rooms, from the north-east
// forest down to the earth shrine) and 9 ("坑道2", 9 x 7, between the north-east forest and the
// dark hall). The entry points the field engine calls (MineTunnelMonsterKinds, the two floor
// builders, the event check and the on-entry actors) are declared in areas/dungeons.h.
#pragma once
#include "areas/dungeon_rooms.h"
#include "story/scene_rows.h"

namespace game {

inline constexpr int kTunnelFloor1Columns = 14, kTunnelFloor1Rows = 11;
inline constexpr int kTunnelFloor2Columns = 9, kTunnelFloor2Rows = 7;

const RoomTable<kTunnelFloor1Columns, kTunnelFloor1Rows>& MineTunnelRoomsFloor1();
const RoomTable<kTunnelFloor2Columns, kTunnelFloor2Rows>& MineTunnelRoomsFloor2();

// Shapes the screen (BuildScreenX, BuildScreenY): exits (0 wall, 1 open, 2 area exit, 4 stairs:
// widened floor up or down, a staircase to the area exit on the right), wall and front pieces of
// sheet 1, terrain, and the spawn preset of the encounter code (1..9, 12..20; others write none).
void ShapeMineTunnelScreen(int up, int left, int down, int right, int encounter);

// The tunnel's entrance scene on "坑道" (1,10): アリーチェ and アルフ talk and leave. Sets story
// flag 18 once its lines are queued.
void MineTunnelSceneEntrance();
// The entrance scene's tables (for the checks of its texts).
const SceneTables& MineTunnelEntranceTables();

}  // namespace game
