// field/ground.h: ground probes over the height grid. Each looks at the nine cells around a
// point and takes the highest. With them, what a height cell is to a body walking over it (a wall,
// a pit or floor), as the movers read it: the one rule the game moves by, for every caller that
// asks where a body can walk.
#pragma once

namespace game {

inline constexpr int kProbeFloor = -500;   // result when every cell is -500 or lower

// Highest of the nine cells around pixel (px, py), starting from -500. Cells outside the grid
// read the nearest cell inside it.
int NineCellHeight(float px, float py);

// A height cell above this is a wall: a step whose scan meets one is stopped.
inline constexpr int kWallCellAbove = 400;
// A cell lower than this is a pit a walker keeps out of (unless the leader wears the float).
inline constexpr int kPitCellBelow = -300;
// The height that marks a pit whatever is worn.
inline constexpr int kMarkedPitCell = -139;

bool IsWallCell(int height);
// A pit a walker keeps out of: below kPitCellBelow while the leader wears no float, or the
// marked pit height. The companion's and the monsters' movers read it as a wall of 500.
bool IsPitCell(int height);
// True when a body at the 10-pixel cell (c, r) stands on open ground: none of the nine cells
// around it (the band the movers scan for a step) is a wall or a pit. Cells past the grid read as
// its edge cells.
bool IsWalkableCell(int c, int r);

// The floor an actor standing at (x, y) has, as the ground test records it: the nine cells'
// highest, and over the fire shrine's lava (nothing above -500 around) -35 while the leader
// wears the float.
int StandingFloorAt(float x, float y);

// 0 wall (highest cell above 500), 1 walkable, 2 pit (below -400). x and y are first held in
// 10..1000 and 10..500 (x < 0 becomes 10, y < 0 becomes 10) and written back.
int ProbeFloorAtPoint(int& x, int& y);
// The floor probe's reading of a nine-cell height: 0 wall, 1 walkable, 2 pit.
int ProbeFloorKind(int height);
// Highest cell around (ActorX + dx, ActorY + dy); never below -500. A slot outside 0..15 is a
// GameError.
int FloorHeightAtOffset(int actor, int dx, int dy);
// Ground test of one actor: records FloorHeight, frees an actor stuck in a wall, snaps an actor
// just above its floor down onto it. 0 in the air, 1 on the floor, 2 below the floor surface.
int CheckGround(int actor);

// A leader on the ground whose floor drops by less than this is put down on the lower floor; a
// deeper drop is a fall.
inline constexpr int kLeaderStepDown = 23;

// The wall escape gives up after this many jumps in one call (a screen that is wall everywhere
// must not hang the frame).
inline constexpr int kWallEscapeLimit = 200;

void ResetGroundState();

}  // namespace game
