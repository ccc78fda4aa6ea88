// media/cursors.h: the animated menu cursors, the cache of face pictures, the stepping and drawing
// of actors' effect animations, and the direction angle used for aiming.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace game {

inline constexpr int kFaceCacheEntries = 10;   // entries 1..10, texture slots 41..50

// Face cache: entry k holds the face named FaceCacheNames[k] in texture slot 40 + k;
// FaceCacheAges[k] grows while the entry is not asked for.
extern std::array<std::string, kFaceCacheEntries + 1> FaceCacheNames;
extern std::array<int, kFaceCacheEntries + 1> FaceCacheAges;

// Cursor cell FrameCycle16 of the cursor sheet (slot 18), swelling with CursorPulse p at scale
// 1 + 0.1 p. With p = 0 each is drawn at normal size exactly at (x, y).
void DrawCursorMarker(int x, int y);   // grows about its horizontal middle, lower edge fixed
void DrawCursorLeft(int x, int y);     // the arrow at the left end of a menu row
void DrawCursorRight(int x, int y);    // the arrow at the right end of a menu row

// The texture slot (41..50) holding data\qlcg\ch2\<name>.qas, loading it over the oldest entry
// when it is not cached. A missing picture leaves the slot as it was; the entry still takes the
// name.
int LoadFaceTexture(std::string_view name);

// Advances one running effect instance of an actor by a step and draws it. Raises GameError for
// an actor, instance, effect or frame outside its table.
void StepEffectAnimation(int actor, int instance);

// Direction of (dx, dy) in degrees, 0 <= angle < 360; y points down the screen, so 90 is down.
double GetAngleDegrees(double dx, double dy);

void ResetCursorState();

}  // namespace game
