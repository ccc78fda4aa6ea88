// field/screen_graphics.h: a screen's pictures, its ground and its decoration layers. When a
// screen becomes current its pictures are loaded (only those whose names changed), its terrain
// rectangles are written into the height grid, its props are put into actor slots 11..15, and
// its decoration pieces are drawn once into the two area render targets that the field frame
// shows every frame. A device reset empties those targets; the reset composes them again.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace game {

inline constexpr int kHeightGridColumns = 116;   // cells 0..115 across, 10 pixels each
inline constexpr int kHeightGridRows = 53;       // cells 0..52 in depth

// Ground height of each 10 x 10 cell of the current screen, HeightGrid[column][row]: 0 the base
// floor, positive raised ground (1000 walls), negative lowered ground and pits.
extern std::array<std::array<int, kHeightGridRows>, kHeightGridColumns> HeightGrid;
// File names of the pictures now in texture slot 14 (the backdrop) and in LayerTextures 1..4.
extern std::string BackdropPictureName;
extern std::array<std::string, 6> LayerPictureNames;

// The stored file of a screen picture's source name: data\bcag\cgb\ and the name with a final
// "jpg" read as "bak" and a final "png" as "bbk".
std::string ScreenPicturePath(std::string_view sourceName);

// Loads the current screen's pictures, height grid and props, then composes both layers.
void ScreenLoadGraphics();
// Back layer (AreaTargetA, behind the actors): the background picture and pieces 1..pieceCount1.
void ComposeScreenLayer1();
// Front layer (AreaTargetC, over the actors): the pieces after them.
void ComposeScreenLayer2();

void ResetScreenGraphicsState();

}  // namespace game
