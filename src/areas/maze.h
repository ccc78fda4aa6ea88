// areas/maze.h: the random maze connection shared by the areas that are laid out anew on every
// build (the magic forest, the floors of the tower of light). A builder gives every screen of
// the grid and of the ring around it a default record and random closed sides, closes the border
// for good, then calls RandomizeMazeExits and ConnectAllScreens, which leave every grid screen
// reachable from (1, 1). The operations work on Screens over 1..MapSetMaxX x 1..MapSetMaxY, use
// BuildScreenX/BuildScreenY as the walk cursor and each record's `visited` word as a scratch mark.
//
// Side codes while the maze is built: 0 undecided, 1 open, 2 open (provisional, the builder's
// finishing pass makes it 1), -1 fixed wall (never opened), -2 openable wall. A side counts as
// open when its code is above 0.
//
// A grid that breaks the preconditions (bounds outside 1..20, an open outer side, fixed walls
// that cut it apart) ends the operation as it stands with one line on stderr: never a hang or a
// walk off the array.
#pragma once

namespace game {

// Marks of ConnectAllScreens (the `visited` word).
inline constexpr int kMazeUnseen = 0;
inline constexpr int kMazeFrontier = 1;
inline constexpr int kMazeReached = 2;
inline constexpr int kMazeSeenClosed = -1;

// The random pass (MirrorScreenExits on every grid screen marked -1, each mark then 0) and the
// consistency pass (up and left 2 become 1, down and right copied from the neighbours, the
// isolated-screen repair).
void RandomizeMazeExits();
// Settles the sides of screen (x, y): copies the settled sides of its neighbours, may close one
// side at random (from row 2 on), opens the rest of its up and left sides provisionally.
void MirrorScreenExits(int x, int y);
// Opens walls until every grid screen is reachable from (1, 1); every grid mark is 2 after.
void ConnectAllScreens();
// One expansion step of the flood fill from the cursor; 1 when the cursor moved.
int FloodFillStep();
// Opens one openable wall (code 2 on both sides) between an unreached screen and a reached one;
// the screen becomes the cursor, marked 2. Returns false, after a line on stderr, when no
// unreached screen has such a wall.
bool OpenRandomWall();

}  // namespace game
