// areas/screen_shapers.h: the shared layouts with which the camp, the forest quarters and the dark
// hall lay out a screen. A floor builder writes its defaults, sets BuildScreenX/BuildScreenY, calls
// one shaper and then adds its own fields. A shaper stores the screen's exits (up, left, down,
// right: 0 wall, 1 open, 2 area exit), starts the screen's piece and terrain lists afresh with a
// floor rectangle over the whole screen, and adds its walls, decoration pieces and props; what it
// does not write keeps the builder's values.
#pragma once

namespace game {

struct ScreenRecord;

// The first of a floor builder's defaults, the same in every area: no props, an empty fourth
// terrain row, all four exits walls, no entry event, no boss, no mirror floor, no floor damage.
// Each builder then writes the values that differ between areas.
void ClearScreenShape(ScreenRecord& s);

// The ordinary forest screen: decorated wall strips along the closed sides. An up or down exit
// below 1 closes that edge; a left or right exit closes its side only when exactly 0. The corner
// arguments choose the wall beside an open top or bottom edge (0 a wide corner, 2 a narrow one,
// anything else none; an up exit below 1 with top-left 1 leaves a notch of floor in the wall).
// Pattern 3 adds a stepped slope at the lower left, 10 titles the screen "森", 11 sets the
// forest background.
void ShapeForestScreen(int up, int left, int down, int right, int topLeft, int topRight, int bottomLeft,
                       int bottomRight, int pattern);
// A forest screen with a raised terrace over its lower half and a drifting backdrop. The side
// variants (1) add a short wall where that side is open. The ninth argument is not read.
void ShapeTerraceForestScreen(int up, int left, int down, int right, int topLeft, int topRight, int leftSide,
                              int rightSide, int unused);
// A forest screen whose right fifth is a solid wall cut from a large picture (wallPicture 1 or
// less, 2, 3), with a passage through it when the right exit is open. The sixth and eighth
// arguments are not read.
void ShapeWalledForestScreen(int up, int left, int down, int right, int topLeft, int unused6, int bottomLeft,
                             int unused8, int wallPicture);
// A valley screen with a high back wall, closed on the left when the left exit is 0.
void ShapeValleyScreen1(int up, int left, int down, int right);
// A quiet valley screen without monsters, with props; variant 1 and 2 change a prop and the
// background.
void ShapeValleyScreen2(int up, int left, int down, int right, int variant);
// The forest screen at the valley's edge, one fixed layout.
void ShapeValleyEdgeScreen(int up, int left, int down, int right);
// A closed scenery screen showing one of three views (1..3; another view keeps the builder's
// background): no exits, walls or decoration.
void ShapeScenicScreen(int view);
// A closed black screen: no exits, walls or decoration.
void ShapeBlackScreen();

}  // namespace game
