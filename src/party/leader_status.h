// party/leader_status.h: the leader's gauges and input windows, and the small routines of its
// statuses and keys: paralysis and faint on any actor, the quick item of the item-use motion, the
// four direction handlers (latches, facing, double-tap dash) and the guard key.
#pragma once
#include <array>

namespace game {

inline constexpr int kTechniqueSlotFlags = 6;   // CharacterFlags 0..5; 1..5 are used

extern float ChargeLevel;    // the technique charge: +1 or +0.5 per frame while charging
extern int AwakeActive;      // 1 while the awakened mode runs
extern int AwakeGauge;       // fills up to 99 while not awake; the time left while awake
// 1 = the technique in that slot was started in the current action (the display greys it).
extern std::array<int, kTechniqueSlotFlags> CharacterFlags;
// Double-tap windows of the leader's control; the actor pass counts them down after the
// leader's update.
extern int TapTimerRight, TapTimerLeft, TapTimerUp, TapTimerDown;
// The consumable (category 15 entry) chosen in the main menu for the item-use motion; 0 = choose
// automatically.
extern int PendingItemEffect;

// Paralysis / faint of actor 0..10 for `frames` frames, unless it is already paralysed or
// fainted; starts its down reaction and marks its motion as replaced.
void InflictParalysis(int actor, int frames);
void InflictFaint(int actor, int frames);
// The item of the item-use motion (its ITM step): the chosen consumable, or the one that helps.
void UseQuickItem();
// Run in every frame in which that direction, or the guard key, is held.
void HandleKeyLeft();
void HandleKeyRight();
void HandleKeyUp();
void HandleKeyDown();
void HandleGuardKey();

void ResetLeaderStatusState();

}  // namespace game
