// monsters/monster_drawing.h: drawing one monster slot for the frame: shadow, the faint copy of
// a monster standing in deep water, its mirror image on reflecting floors, the body with its
// weapon graphic, the white flash while it cannot be hit, and its fade in and out; and one image
// of its afterimage trail.
#pragma once
#include <array>
#include <cstdint>

#include "party/actors.h"
#include "party/leader_action.h"

namespace game {

// Fade of a monster's drawing per slot 0..10: 1 fading in (set at spawn), 2 fading out (set by
// the vanishing step), 0 drawn normally. The step counts 0..30.
extern std::array<int, kBodySlots> MonsterFadeMode;
extern std::array<int, kBodySlots> MonsterFadeStep;
// The weapon graphic's offset and rotation (DrawOffsetX, DrawOffsetY, DrawParam, WeaponInFront)
// are the drawing values every interpreter hands over from the second track, shared with the
// leader's drawing.

inline constexpr int kShadowTexture = 15;
inline constexpr int kWeaponTextureBase = 29;   // the weapon picture of slot s is in 29 + s

// Draws monster slot 5..10 with the cell whose top-left in its sheet is (sheetX, sheetY), the
// cell's size and offset taken from its current step; advances its fade. weaponInFront 0 draws
// the weapon graphic behind the body.
void DrawMonster(int slot, int sheetX, int sheetY, int weaponInFront);
// One afterimage of the slot at trail point (tx, ty, tz) showing step trailPose, whose cell is at
// (sheetX, sheetY), in the given ARGB colour.
void DrawMonsterSecondary(int slot, int sheetX, int sheetY, uint32_t colour, float tx, float ty, float tz,
                          int trailPose, int trailMotion);

void ResetMonsterDrawingState();

}  // namespace game
