// field/ground.h: ground probes over the height grid. Each looks at the nine cells around a
// point and takes the highest.
#pragma once

namespace game {

inline constexpr int kProbeFloor = -500;   // result when every cell is -500 or lower

// Highest of the nine cells around pixel (px, py), starting from -500. Cells outside the grid
// read the nearest cell inside it.
int NineCellHeight(float px, float py);

// 0 wall (highest cell above 500), 1 walkable, 2 pit (below -400). x and y are first held in
// 10..1000 and 10..500 (x < 0 becomes 10, y < 0 becomes 10) and written back.
int ProbeFloorAtPoint(int& x, int& y);
// Highest cell around (ActorX + dx, ActorY + dy); never below -500. A slot outside 0..15 is a
// GameError.
int FloorHeightAtOffset(int actor, int dx, int dy);
// Ground test of one actor: records FloorHeight, frees an actor stuck in a wall, snaps an actor
// just above its floor down onto it. 0 in the air, 1 on the floor, 2 below the floor surface.
int CheckGround(int actor);

// The wall escape gives up after this many jumps in one call (a screen that is wall everywhere
// must not hang the frame).
inline constexpr int kWallEscapeLimit = 200;

void ResetGroundState();

}  // namespace game
