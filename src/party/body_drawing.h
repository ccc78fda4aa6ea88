// party/body_drawing.h: how a body of the field is drawn until the sprite sheets and motion
// steps arrive with the party and monster code: its shadow on the floor and one 32 x 32 cell of
// the face sheet, doubled, standing on the body's base, tinted with the actors' world tint.
#pragma once

namespace game {

// Draws actor `slot` (0..10) with the face-sheet cell whose top-left is (cellLeft, cellTop).
void DrawBodyStandIn(int slot, int cellLeft, int cellTop);

}  // namespace game
